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

} // namespace
