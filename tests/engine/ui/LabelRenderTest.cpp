/*
 * Renders a label and judges it by counting pixels and finding the columns they occupy, because
 * exact glyph shapes depend on the font. White pixels are text and green ones the inline sprite,
 * which lets a test split the picture at the sprite and look at either side alone. SetUp gives the
 * label its defaults; a test changes them, sets the text and calls Render before it counts. Counts
 * are compared with loose bounds or with an earlier count from the same test.
 */
#include "engine/ui/Label.h"
#include "support/SceneRenderFixture.h"

#include <functional>

using namespace engine;

namespace {

bool IsWhite(glm::vec4 color)
{
    // The threshold lets in partly covered pixels at glyph edges as long as they are bright
    // enough; fainter ones are not counted.
    return color.r > 0.6f && color.g > 0.6f && color.b > 0.6f;
}
bool IsGreen(glm::vec4 color)
{
    return color.g > 0.6f && color.r < 0.3f;
}

struct LabelRenderTest : testing_support::SceneRenderFixture
{
    LabelRenderTest()
    {
        // Set in the constructor, which runs before SetUp, so the base fixture's SetUp already
        // finds this size.
        width = 160;
        height = 48;
    }

    Label* label = nullptr;

    void SetUp() override
    {
        SceneRenderFixture::SetUp();
        label = &Place("Text", {0, 0}, {160, 48}).AddComponent<Label>();
        label->SetFontSize(24);
        label->SetWrapping(false);
        label->SetAlignment(HorizontalAlignment::Left, VerticalAlignment::Middle);
        label->SetSprites({FramedSprite(8, 0, {0, 0, 0, 0}, {0, 255, 0, 255})});
    }

    // Pixels in columns [from, to) that pass a test.
    int Count(int from, int to, const std::function<bool(glm::vec4)>& test) const
    {
        int count = 0;
        for (int x = from; x < to; ++x)
            for (int y = 0; y < height; ++y)
                count += test(Pixel(x, y)) ? 1 : 0;
        return count;
    }
    // The first and last columns holding a pixel that passes, from a column on.
    std::pair<int, int> Span(int from, const std::function<bool(glm::vec4)>& test) const
    {
        int first = -1, last = -1;
        for (int x = from; x < width; ++x)
            if (Count(x, x + 1, test) > 0) {
                first = first < 0 ? x : first;
                last = x;
            }
        return {first, last};
    }
    // A point on a white pixel in the column range, or none.
    std::optional<glm::vec2> WhiteAt(int from, int to) const
    {
        for (int x = from; x < to; ++x)
            for (int y = 0; y < height; ++y)
                if (IsWhite(Pixel(x, y)))
                    return glm::vec2(x + 0.5f, y + 0.5f);
        return std::nullopt;
    }
};

TEST_F(LabelRenderTest, RichTextWithBoldASpriteALinkAndMisorderedTagsDrawsWhereItIsLaidOut)
{
    label->SetText("<b><wave>Hi</b></wave> <sprite=0> <link=\"shop\">go</link>");
    Render();
    const auto [spriteStart, spriteEnd] = Span(0, IsGreen);
    // Also stops the test when no green was found and the start is -1, since the ranges below are
    // built from it.
    ASSERT_GT(spriteStart, 0) << "the inline sprite is drawn";
    EXPECT_NEAR(spriteEnd - spriteStart + 1, 24, 2) << "an em wide for a square picture";
    const int before = Count(0, spriteStart, IsWhite);
    const int after = Count(spriteEnd + 1, width, IsWhite);
    EXPECT_GT(before, 20) << "Hi";
    EXPECT_GT(after, 20) << "go";
    const auto [textStart, textEnd] = Span(0, IsWhite);
    EXPECT_LE(textStart, 3);
    EXPECT_NEAR(textEnd, label->PreferredSize().x, 4) << "nothing drawn past the laid-out text";

    // The link answers over its own characters only.
    const auto overLink = WhiteAt(spriteEnd + 1, width);
    const auto overBold = WhiteAt(0, spriteStart);
    ASSERT_TRUE(overLink && overBold);
    EXPECT_EQ(label->LinkAt(overLink.value_or(glm::vec2(-1))), "shop");
    EXPECT_EQ(label->LinkAt(overBold.value_or(glm::vec2(-1))), std::nullopt);
    // The middle of the sprite, at half the 48-pixel height: it stands just before the link but is
    // not part of it.
    EXPECT_EQ(label->LinkAt({float(spriteStart + spriteEnd) / 2, 24}), std::nullopt);

    // Only the first word waves: "</b>" before "</wave>" closed each its own tag.
    const engine::PixelImage first = frame;
    Render(0.15f);
    int movedBefore = 0, movedAfter = 0;
    for (int x = 0; x < width; ++x)
        for (int y = 0; y < height; ++y) {
            // Four bytes per pixel, row by row, with red first: x = 10, y = 2 gives (2 * 160 + 10)
            // * 4 = 1320. Red is enough to see white text move over black.
            const std::size_t at = (static_cast<std::size_t>(y) * width + x) * 4;
            const bool moved = first.rgba[at] != frame.rgba[at];
            (x < spriteStart ? movedBefore : movedAfter) += moved ? 1 : 0;
        }
    EXPECT_GT(movedBefore, 10);
    // Not one byte may differ, so the sprite and the link must draw identically at both times.
    EXPECT_EQ(movedAfter, 0);
}

TEST_F(LabelRenderTest, BoldCoversMoreAndAnOutlineDrawsAroundTheGlyphs)
{
    label->SetText("Hello");
    Render();
    const int regular = Count(0, width, IsWhite);
    label->SetText("<b>Hello</b>");
    Render();
    // At least a tenth more white than the regular weight, measured with the same font and size.
    EXPECT_GT(Count(0, width, IsWhite), regular * 1.1);

    // The text is still the bold one. Red with little green can come only from the outline, as the
    // glyphs are white.
    label->SetOutline({1, 0, 0, 1}, 3);
    Render();
    EXPECT_GT(Count(0, width, [](glm::vec4 c) { return c.r > 0.6f && c.g < 0.3f; }), regular / 2);
}

TEST_F(LabelRenderTest, TextWrapsAndShrinksToFitItsBox)
{
    label->GetObject().Rect().SetSizeDelta({64, 40});
    // A 40-high box at 4 leaves 4 rows free above and below in the 48-row target, so text that
    // overflows shows up instead of being cut off by the target.
    label->GetObject().Rect().SetPosition({0, 4, 0});
    label->SetWrapping(true);
    label->SetAutoSize(true, 6, 40);
    label->SetText("Wraps and shrinks to fit");
    Render();
    EXPECT_LT(label->ShownFontSize(), 24);
    EXPECT_EQ(Count(66, width, IsWhite), 0) << "nothing past the right edge";
    int top = 0, bottom = 0, outside = 0;
    for (int x = 0; x < 64; ++x)
        for (int y = 0; y < height; ++y)
            if (IsWhite(Pixel(x, y)))
                (y < 3 || y > 45 ? outside : y >= 24 ? top : bottom) += 1;
    EXPECT_EQ(outside, 0);
    EXPECT_GT(top, 10);
    EXPECT_GT(bottom, 10) << "more than one line";
}

} // namespace
