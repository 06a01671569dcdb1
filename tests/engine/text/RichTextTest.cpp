/*
 * Parses marked-up text into a flat list of characters that carry their own styles, with sprites
 * as characters and link targets in a list beside them. Most checks turn that list into a short
 * string with Describe, which shows text and styles at once. The last argument of Parse switches
 * tags off.
 */
#include "engine/text/RichText.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// One letter per character: the code, or '#' for a sprite, then its styles.
std::string Describe(const RichText& text)
{
    std::string result;
    for (const RichCharacter& c : text.Characters()) {
        // A sprite shows as the digit of its index, so the output is readable for indices 0 to 9
        // and for ASCII codes.
        result += c.sprite >= 0 ? static_cast<char>('0' + c.sprite) : static_cast<char>(c.code);
        if (c.bold)
            result += 'B';
        if (c.wave)
            result += 'W';
        if (c.colored)
            result += 'C';
        if (c.link >= 0)
            result += static_cast<char>('0' + c.link);
        result += ' ';
    }
    return result;
}

TEST(RichTextTest, TagsKeepTheirOwnNestingSoWrongOrderStillCloses)
{
    RichText text;
    // The closing b ends bold alone, so y keeps its wave.
    text.Parse("<b><wave>x</b>y</wave>z", false);
    EXPECT_EQ(Describe(text), "xBW yW z ");
    text.Parse("<b><wave a=0.1>x |\ny</b></wave> t", false);
    EXPECT_EQ(Describe(text), "xBW  BW |BW \nBW yBW   t ") << "a tag's attributes are read past";
    text.Parse("<color=#ff8000><b>a</color>b</b></b>c", false);
    EXPECT_EQ(Describe(text), "aBC bB c ");
    EXPECT_EQ(text.Characters()[0].color, glm::vec4(1, 128 / 255.0f, 0, 1));
}

TEST(RichTextTest, SpritesLinksAndUnknownTags)
{
    RichText text;
    // The m and the second sprite carry link 0, and the i tag comes out as three plain characters.
    text.Parse("<sprite=1>5 <link=\"mailto:a@b.c\">m<sprite=3></link><i>", false);
    EXPECT_EQ(Describe(text), "1 5   m0 30 < i > ");
    EXPECT_EQ(text.Links(), (std::vector<std::string>{"mailto:a@b.c"}));
    text.Parse("<sprite=x><color=red>a<b", false);
    // 10 characters of the sprite tag, 11 of the color tag and the 3 of a<b make 24.
    EXPECT_EQ(text.Characters().size(), 24u) << "tags that do not read are shown";
}

TEST(RichTextTest, LiteralModeShowsEverythingAndUtf8Decodes)
{
    RichText text;
    text.Parse("<b>{0}</b> é☃", true);
    ASSERT_EQ(text.Characters().size(), 13u);
    EXPECT_EQ(text.Characters()[0].code, U'<');
    EXPECT_FALSE(text.Characters()[3].bold);
    EXPECT_EQ(text.Characters()[11].code, U'é');
    EXPECT_EQ(text.Characters()[12].code, U'☃');
    text.Parse("a\r\nb\rc", true);
    EXPECT_EQ(Describe(text), "a \n b \n c ") << "line breaks of any system become one";
    // The literal is split because a b right after the escape would be read as one more hex digit.
    text.Parse("a\xff"
               "b",
               true);
    EXPECT_EQ(text.Characters().size(), 3u) << "a broken byte becomes one replacement character";
}

} // namespace
