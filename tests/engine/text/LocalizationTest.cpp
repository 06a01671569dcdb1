/*
 * Merges two small sheets into one table of texts and reads it back by key, by language and as a
 * whole. Get finds the text for the current language and fills its numbered placeholders, which
 * FormatText also does on its own. The fixture builds the same table before each test and captures
 * the log for the warnings about missing keys.
 */
#include "engine/text/Localization.h"

#include "support/LogCapture.h"

#include <algorithm>
#include <gtest/gtest.h>

using namespace engine;

namespace {

struct LocalizationTest : ::testing::Test
{
    Scene scene;
    Localization& texts = scene.System<Localization>();
    testing_support::LogCapture log;

    void SetUp() override
    {
        texts.AddSheet("Key,English,French\n"
                       "Hello,Hello {0}!,Bonjour {0} !\n"
                       "Price,\"{0} coins, {1} left\",\"{0} pièces, {1} restantes\"\n"
                       "Clock,{0:00}:{1:00},{0:00} h {1:00}\n"
                       "OnlyEnglish,Only here,\n");
        // A second sheet with its columns the other way round, and one more language.
        texts.AddSheet("Key,French,English,German\n"
                       "Bye,Au revoir,Goodbye,Tschüss\n"
                       "Hello,Salut {0} !,Hi {0}!,Hallo {0}!\n");
    }
};

TEST_F(LocalizationTest, LooksUpByKeyInTheCurrentLanguageOverMergedSheets)
{
    // Languages keep the order in which they first appear, so German comes last and the swapped
    // columns of the second sheet change nothing.
    EXPECT_EQ(texts.Languages(), (std::vector<std::string>{"English", "French", "German"}));
    EXPECT_EQ(texts.Language(), "English");
    EXPECT_EQ(texts.Get("Bye"), "Goodbye");
    EXPECT_EQ(texts.Get("Hello", "Sam"), "Hi Sam!") << "the later sheet replaces the key";
    ASSERT_TRUE(texts.SetLanguage("French"));
    EXPECT_EQ(texts.Get("Bye"), "Au revoir");
    EXPECT_EQ(texts.Get("Price", 3, 2.5), "3 pièces, 2.5 restantes");
    EXPECT_EQ(texts.Get("OnlyEnglish"), "Only here") << "an empty cell falls back";
    // A language no sheet has is refused and the current one stays.
    EXPECT_FALSE(texts.SetLanguage("Klingon"));
    EXPECT_EQ(texts.Language(), "French");
    EXPECT_EQ(&Localization::Current(), &texts);
}

TEST_F(LocalizationTest, VisitsEveryTextAsItIsShown)
{
    ASSERT_TRUE(texts.SetLanguage("French"));
    std::vector<std::string> visited;
    texts.ForEachText([&visited](std::string_view text) { visited.emplace_back(text); });
    std::sort(visited.begin(), visited.end());
    // Five keys give five texts: Hello comes once, from the later sheet, and OnlyEnglish comes
    // with its English fallback.
    EXPECT_EQ(visited, (std::vector<std::string>{"Au revoir", "Only here", "Salut {0} !", "{0:00} h {1:00}",
                                                 "{0} pièces, {1} restantes"}));
}

TEST_F(LocalizationTest, FormatsNumberedArgumentsPlainlyOrInTheFormTheyAsk)
{
    EXPECT_EQ(texts.Get("Clock", 7, 5), "07:05");
    EXPECT_EQ(texts.Get("Price", 0.1f, 1.5f), "0.1 coins, 1.5 left") << "a float shows as it was written";
    EXPECT_EQ(FormatText("{1}{0}{1}", std::vector<TextArgument>{"a", "b"}), "bab");
    // 16.666 with one decimal rounds to 16.7, and 60.2 with none to 60, without a trailing point.
    EXPECT_EQ(FormatText("{0:0.0} ms ({1:0.} fps)", std::vector<TextArgument>{16.666, 60.2}),
              "16.7 ms (60 fps)");
    EXPECT_EQ(FormatText("{0} {2} {x} {", std::vector<TextArgument>{1.0}), "1 {2} {x} {")
        << "braces that are not placeholders stay";
}

TEST_F(LocalizationTest, AMissingKeyShowsItselfAndIsLoggedOnce)
{
    EXPECT_EQ(texts.Get("Nope"), "Nope");
    EXPECT_EQ(texts.Get("Nope", 1), "Nope");
    EXPECT_EQ(texts.Get("Other"), "Other");
    // Nope is asked for twice and Other once, which makes two warnings.
    EXPECT_EQ(log.Count(LogLevel::Warning), 2);
    EXPECT_TRUE(log.Contains("Nope"));
}

} // namespace
