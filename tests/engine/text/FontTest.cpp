/*
 * Loads a real font from the test assets and asks it about single characters. A glyph goes through
 * two stages, first its measures and then its picture in the atlas, and the second test walks
 * through both for the same character.
 */
#include "engine/text/Font.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

TEST(FontTest, TellsTheCharactersItDrawsFromThoseItLacks)
{
    const std::shared_ptr<Font> font = Font::Load(MORSEL_TEST_ASSETS "/Fonts/Quicksand-Bold.ttf");
    ASSERT_TRUE(font);
    for (const char32_t drawn : {U'a', U'\u00e9', U'\u0152', U'\u2019', U'\u00a0'})
        EXPECT_TRUE(font->HasCharacter(drawn)) << static_cast<unsigned>(drawn);
    for (const char32_t lacking : {U'\u4e2d', U'\u2603', U'\n'})
        EXPECT_FALSE(font->HasCharacter(lacking)) << static_cast<unsigned>(lacking);
}

// Text is laid out from a glyph's measures alone; its field, made when it is first drawn, fills
// exactly the quad the layout gave it.
TEST(FontTest, MeasuresAGlyphWithoutItsFieldWhichFillsTheMeasuredQuad)
{
    const std::shared_ptr<Font> font = Font::Load(MORSEL_TEST_ASSETS "/Fonts/Quicksand-Bold.ttf");
    ASSERT_TRUE(font);
    for (const char32_t code : {U'1', U'g', U'W', U'\u00e9', U'\u0152', U'\u2026', U'.', U'-'}) {
        // A copy, so the measures taken now can be compared after the picture is made.
        const Glyph measured = font->GetGlyph(code);
        // Asked after GetGlyph, which must not make the picture, and before GetPicturedGlyph,
        // which does.
        EXPECT_FALSE(font->HasPicture(code)) << static_cast<unsigned>(code);
        EXPECT_TRUE(measured.visible);
        EXPECT_GT(measured.advance, 0);
        const Glyph& pictured = font->GetPicturedGlyph(code);
        EXPECT_TRUE(font->HasPicture(code));
        EXPECT_TRUE(pictured.visible);
        EXPECT_EQ(glm::vec2(pictured.atlasRect.z, pictured.atlasRect.w), measured.size)
            << static_cast<unsigned>(code);
        EXPECT_EQ(pictured.offset, measured.offset);
    }
    const Glyph& space = font->GetGlyph(U' ');
    // A space has nothing to draw, so it counts as pictured though GetPicturedGlyph was not called
    // for it.
    EXPECT_FALSE(space.visible);
    EXPECT_TRUE(font->HasPicture(U' ')) << "nothing to make";
}

} // namespace
