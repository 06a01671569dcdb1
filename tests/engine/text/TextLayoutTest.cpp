/*
 * Lays parsed text out in a box with a real font and checks the placed glyphs, the line count, the
 * extent and the chosen size. Each Lay parses and builds anew from the current style, so a test
 * changes a field of style and lays again, and earlier changes stay in force until they are set
 * back. Heights count upwards from the bottom of the box.
 */
#include "engine/text/TextLayout.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

struct TextLayoutTest : ::testing::Test
{
    std::shared_ptr<Font> font = Font::Load(MORSEL_TEST_ASSETS "/Fonts/Quicksand-Bold.ttf");
    RichText text;
    TextLayout layout;
    TextStyle style;

    void Lay(std::string_view content, glm::vec2 box)
    {
        text.Parse(content, false);
        layout.Build(text, *font, style, box, {});
    }
    // The character indices that begin each line, in order.
    std::vector<int> LineStarts() const
    {
        std::vector<int> starts;
        // Starts above any real line, so the first glyph begins one.
        float lastTop = 1e9f;
        for (const PlacedGlyph& glyph : layout.Glyphs())
            if (glyph.cellMax.y < lastTop - 1) {
                starts.push_back(glyph.character);
                lastTop = glyph.cellMax.y;
            }
        return starts;
    }
};

TEST_F(TextLayoutTest, WrapsAtSpacesAndBreaksOnlyWordsLongerThanALine)
{
    ASSERT_TRUE(font);
    style.fontSize = 20;
    Lay("one two three", {60, 200});
    // Each word takes a line of its own, and the spaces at 3 and 7 begin none.
    EXPECT_EQ(LineStarts(), (std::vector<int>{0, 4, 8}));
    EXPECT_LE(layout.Extent().x, 60);
    Lay("one\ntwo three", {500, 200});
    EXPECT_EQ(LineStarts(), (std::vector<int>{0, 4}));
    Lay("abcdefghijklmnop", {50, 200});
    EXPECT_GT(layout.LineCount(), 2);
    EXPECT_FALSE(layout.Fits()) << "a broken word does not fit";
    style.wrap = false;
    Lay("one two three", {60, 200});
    EXPECT_EQ(layout.LineCount(), 1);
}

TEST_F(TextLayoutTest, AlignsLinesAndTheBlockInTheBox)
{
    style.fontSize = 20;
    style.horizontal = HorizontalAlignment::Right;
    style.vertical = VerticalAlignment::Bottom;
    Lay("hi", {200, 100});
    const PlacedGlyph& last = layout.Glyphs().back();
    EXPECT_NEAR(last.cellMax.x, 200, 0.5f);
    EXPECT_NEAR(layout.Glyphs().front().cellMin.y, 0, 0.5f);
    style.horizontal = HorizontalAlignment::Center;
    style.vertical = VerticalAlignment::Middle;
    Lay("hi", {200, 100});
    const float middle = (layout.Glyphs().front().cellMin.x + layout.Glyphs().back().cellMax.x) / 2;
    EXPECT_NEAR(middle, 100, 0.5f);
    // The bottom and top of the cell add up to twice its middle, so 100 means a middle of 50 in a
    // box 100 high.
    EXPECT_NEAR(layout.Glyphs().front().cellMin.y + layout.Glyphs().front().cellMax.y, 100, 0.5f);
}

TEST_F(TextLayoutTest, LineSpacingAndBoldWidenWhatTheyShould)
{
    style.fontSize = 20;
    Lay("a\nb", {200, 200});
    const float plain = layout.Extent().y;
    style.lineSpacing = 2;
    Lay("a\nb", {200, 200});
    // Two lines have one gap, so the wider spacing adds one line height, scaled from the font's
    // base size to 20.
    EXPECT_NEAR(layout.Extent().y - plain, font->LineHeight() * 20 / Font::kBaseSize, 0.5f);
    Lay("mmmm", {500, 200});
    const float regular = layout.Extent().x;
    Lay("<b>mmmm</b>", {500, 200});
    EXPECT_GT(layout.Extent().x, regular);
}

// An inline picture keeps apart from the sign before it and the number after it, whose outlines
// reach beyond their advance.
TEST_F(TextLayoutTest, AnInlinePictureKeepsRoomOnBothSides)
{
    style.fontSize = 40;
    Lay("+<sprite=0>5", {500, 200});
    const auto& glyphs = layout.Glyphs();
    ASSERT_EQ(glyphs.size(), 3u);
    // At size 40 that is more than 2 units before the picture and, below, more than 4 after it.
    EXPECT_GT(glyphs[1].min.x - glyphs[0].cellMax.x, 0.05f * style.fontSize);
    EXPECT_GT(glyphs[2].cellMin.x - glyphs[1].max.x, 0.1f * style.fontSize);
}

TEST_F(TextLayoutTest, AutoSizeTakesTheLargestSizeThatFitsWithinItsBounds)
{
    style.autoSize = true;
    style.minSize = 10;
    style.maxSize = 40;
    Lay("a few words that must fit in here", {120, 60});
    EXPECT_TRUE(layout.Fits());
    EXPECT_LT(layout.FontSize(), 40);
    EXPECT_GT(layout.FontSize(), 10);
    EXPECT_LE(layout.Extent().y, 60.5f);
    const float chosen = layout.FontSize();
    // With auto size off the text is laid at exactly this size, so failing to fit shows that the
    // choice was within 1.5 of the largest that fits.
    style.fontSize = chosen + 1.5f;
    style.autoSize = false;
    Lay("a few words that must fit in here", {120, 60});
    EXPECT_FALSE(layout.Fits()) << "a little larger would not fit";

    style.autoSize = true;
    Lay("hi", {120, 60});
    EXPECT_EQ(layout.FontSize(), 40) << "a short text takes the largest size";
    // 400 letters without a space overflow even at minSize, so the size stops there and Fits
    // reports it.
    Lay(std::string(400, 'w'), {120, 60});
    EXPECT_EQ(layout.FontSize(), 10) << "what cannot fit stays at the smallest";
    EXPECT_FALSE(layout.Fits());
}

} // namespace
