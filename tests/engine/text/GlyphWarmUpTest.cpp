/*
 * Queues the characters of UTF-8 texts and has their glyph pictures made in small batches. Add
 * skips what the font already has or the queue already holds, and MakeSome returns true once
 * nothing is left waiting.
 */
#include "engine/text/GlyphWarmUp.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

TEST(GlyphWarmUpTest, MakesEachMissingGlyphOnceAFewAtATime)
{
    const std::shared_ptr<Font> font = Font::Load(MORSEL_TEST_ASSETS "/Fonts/Quicksand-Bold.ttf");
    ASSERT_TRUE(font);
    font->GetPicturedGlyph(U'a');
    GlyphWarmUp warmUp(font);
    warmUp.Add("abcab");
    warmUp.Add("c\xc3\xa9"); // c and é
    EXPECT_EQ(warmUp.Pending(), 3u) << "b, c and é: a is made, and each is queued once";

    // Takes b and c, in the order they were added, and returns false because é still waits.
    EXPECT_FALSE(warmUp.MakeSome(2));
    EXPECT_TRUE(font->HasPicture(U'b'));
    EXPECT_TRUE(font->HasPicture(U'c'));
    EXPECT_FALSE(font->HasPicture(U'\u00e9'));
    EXPECT_TRUE(warmUp.MakeSome(2));
    EXPECT_TRUE(font->HasPicture(U'\u00e9'));

    warmUp.Add("d\xff"); // a broken byte reads as the replacement character
    EXPECT_EQ(warmUp.Pending(), 2u);
    // A batch larger than the queue makes the two that wait and stops there.
    EXPECT_TRUE(warmUp.MakeSome(5));
    EXPECT_TRUE(font->HasPicture(U'd'));
    EXPECT_TRUE(font->HasPicture(U'\ufffd'));
}

TEST(GlyphWarmUpTest, WithoutAFontQueuesNothing)
{
    GlyphWarmUp warmUp(nullptr);
    warmUp.Add("abc");
    EXPECT_EQ(warmUp.Pending(), 0u);
    EXPECT_TRUE(warmUp.MakeSome(1));
}

} // namespace
