/*
 * Checks the path from an enumeration value to the text on screen in two halves. The first tests
 * compare the bare keys, or whole LocalizedText values, that the utils build. The tests on the
 * fixture then load the shipped sheets into the current Localization and look those same keys up
 * in each language. A key renamed in the code therefore fails the first half, and one missing from
 * a sheet fails the second.
 */
#include "engine/core/Scene.h"
#include "engine/text/Localization.h"
#include "foundation/content/CardEffectsUtils.h"
#include "foundation/content/IngredientEffectTypeUtils.h"
#include "foundation/content/IngredientTypeUtils.h"
#include "foundation/content/TestAssets.h"
#include "foundation/content/WorldEffectUtils.h"

#include <gtest/gtest.h>
#include <regex>
#include <string>
#include <vector>

using namespace morsel;

namespace {

// Gives a value beyond the ranges walked further down, which end at 19, so that a lookup has to
// take its fallback. One template serves the different enumerations.
template <typename E> E Unknown()
{
    return static_cast<E>(99);
}

TEST(TextKeysTest, EnumerationsGiveTheKeysOfTheirTexts)
{
    EXPECT_EQ(IngredientTypeUtils::GetNameKey(IngredientType::CEREAL), "IngredientType.Cereals");
    EXPECT_EQ(IngredientTypeUtils::GetNameKey(IngredientType::MEAT), "IngredientType.Meat");
    EXPECT_EQ(IngredientTypeUtils::GetNameKey(IngredientType::CONFECTION), "IngredientType.Confections");
    EXPECT_EQ(IngredientEffectTypeUtils::GetDescriptionKey(IngredientEffectType::REPLACE_ANY),
              "IngredientEffect.ReplaceAny");
    EXPECT_EQ(IngredientEffectTypeUtils::GetDescriptionKey(IngredientEffectType::OBSTACLE_INFINITE),
              "IngredientEffect.ObstacleInfinite");
    EXPECT_EQ(IngredientEffectTypeUtils::GetShortDescriptionKey(IngredientEffectType::FREE_TURN),
              "IngredientEffect.FreeTurn.Short");
    EXPECT_EQ(IngredientEffectTypeUtils::GetShortDescriptionKey(IngredientEffectType::REDUCE_HUNGER),
              "IngredientEffect.None")
        << "an effect without a notice has no short text, though it has a long one";
    // The number at the end of the enumerator is not part of the key: the variants of one effect
    // share a text, so EXPIRABLE_3 gives the plain Expirable key.
    EXPECT_EQ(WorldEffectUtils::GetDescriptionKey(WorldEffect::EXPIRABLE_3), "WorldEffect.Expirable");
    EXPECT_EQ(WorldEffectUtils::GetDescriptionKey(WorldEffect::OBSTACLE_RANDOM_3),
              "WorldEffect.ObstacleRandom");
}

TEST(TextKeysTest, ValuesWithoutATextGiveNothingOrTheNoneText)
{
    // Two conventions meet here. Ingredient types and world effects answer with an empty string,
    // while ingredient effects and card effects fall back to a None key, which is looked up like
    // other keys.
    EXPECT_EQ(IngredientTypeUtils::GetName(IngredientType::NONE), "");
    EXPECT_EQ(IngredientTypeUtils::GetName(Unknown<IngredientType>()), "");
    EXPECT_EQ(WorldEffectUtils::GetDescription(WorldEffect::NONE), "");
    EXPECT_EQ(WorldEffectUtils::GetDescription(Unknown<WorldEffect>()), "");
    EXPECT_EQ(IngredientEffectTypeUtils::GetDescriptionKey(IngredientEffectType::NONE),
              "IngredientEffect.None");
    EXPECT_EQ(IngredientEffectTypeUtils::GetDescriptionKey(Unknown<IngredientEffectType>()),
              "IngredientEffect.None");
    EXPECT_EQ(IngredientEffectTypeUtils::GetShortDescriptionKey(Unknown<IngredientEffectType>()),
              "IngredientEffect.None");
    // The parentheses around the braces are needed: the preprocessor would otherwise split the
    // macro's argument at the comma inside them. The value 3 is dropped, because the None text
    // takes no arguments.
    EXPECT_EQ(CardEffectsUtils::GetDescriptionText(Unknown<CardEffect>(), 3),
              (LocalizedText{"CardEffect.None", {}}));
}

TEST(TextKeysTest, CardEffectsNameTheDroppedCurrencyBeforeTheValue)
{
    // Position in the argument list decides the placeholder. For the drop effects {0} is the
    // sprite tag and {1} the value, while the others have the value as {0}. Swapping the two would
    // still build, but would put the tag where the number belongs.
    const std::vector<std::pair<CardEffect, LocalizedText>> cases{
        {CardEffect::INCREASE_CARD_DROP, {"CardEffect.IncreaseCardDrop", {std::string("<sprite=3>"), 12.5f}}},
        {CardEffect::INCREASE_DIAMOND_DROP,
         {"CardEffect.IncreaseDiamondDrop", {std::string("<sprite=1>"), 12.5f}}},
        {CardEffect::INCREASE_COIN_DROP, {"CardEffect.IncreaseCoinDrop", {std::string("<sprite=0>"), 12.5f}}},
        {CardEffect::REDUCE_HUNGER, {"CardEffect.ReduceHunger", {12.5f}}},
        {CardEffect::INCREASE_TURNS, {"CardEffect.IncreaseTurns", {12.5f}}},
        {CardEffect::INCREASE_COOLDOWN, {"CardEffect.IncreaseCooldown", {12.5f}}},
        {CardEffect::REDUCE_OBSTACLES, {"CardEffect.ReduceObstacles", {12.5f}}},
        {CardEffect::NONE, {"CardEffect.None", {}}},
    };
    for (const auto& [effect, text] : cases)
        EXPECT_EQ(CardEffectsUtils::GetDescriptionText(effect, 12.5f), text) << text.key;
}

// The highest {N} of a text, or -1.
int HighestPlaceholder(const std::string& text)
{
    // Captures only the digits between literal braces, so "+{1}% for {0}" yields 1, then 0, and
    // the result is 1. Being static, the expression is compiled once, not on each call.
    static const std::regex placeholder(R"(\{(\d+)\})");
    int highest = -1;
    // The default-constructed iterator marks the end of the matches. The iterators point into the
    // text, so it has to live as long as the loop.
    for (std::sregex_iterator match(text.begin(), text.end(), placeholder), end; match != end; ++match)
        highest = std::max(highest, std::stoi((*match)[1]));
    return highest;
}

// Loads both shipped sheets before each test. Members are built in the order they are declared, so
// the scene already exists when the current Localization is asked for.
struct ShippedTextsTest : ::testing::Test
{
    engine::Scene scene;
    engine::Localization& texts = engine::Localization::Current();

    ShippedTextsTest()
    {
        texts.LoadSheet(TestAsset("Texts/Interface.csv").string());
        texts.LoadSheet(TestAsset("Texts/Content.csv").string());
    }
};

TEST_F(ShippedTextsTest, EveryLanguageHasEveryKeyWithNoPlaceholderBeyondItsArguments)
{
    // Gathers the texts the enumerations can ask for, each with as many arguments as its caller
    // supplies. Only the number of arguments counts below, not their values.
    std::vector<LocalizedText> built;
    // Starts below zero to take in values without a text; their empty key is skipped, as there is
    // nothing to find in a sheet. The bounds of these loops are written out, so a new enumerator
    // joins the check only when its loop is widened.
    for (int i = -1; i <= 4; ++i)
        if (const auto key = IngredientTypeUtils::GetNameKey(static_cast<IngredientType>(i)); !key.empty())
            built.push_back({std::string(key), {}});
    for (int i = 0; i <= 19; ++i) {
        const auto effect = static_cast<IngredientEffectType>(i);
        // The details popup gives the effect's value as {0}.
        built.push_back({IngredientEffectTypeUtils::GetDescriptionKey(effect), {0.0f}});
        // Short texts are given no arguments, so even a {0} in one of them fails the check below.
        built.push_back({IngredientEffectTypeUtils::GetShortDescriptionKey(effect), {}});
    }
    for (int i = 0; i <= 7; ++i)
        built.push_back(CardEffectsUtils::GetDescriptionText(static_cast<CardEffect>(i), 1));
    for (int i = 1; i <= 2; ++i)
        built.push_back({std::string(WorldEffectUtils::GetDescriptionKey(static_cast<WorldEffect>(i))), {}});

    // Stops the test if a language is absent. The loop below would otherwise pass without having
    // looked at it.
    ASSERT_EQ(texts.Languages(), (std::vector<std::string>{"English", "French"}));
    for (const auto& language : texts.Languages()) {
        texts.SetLanguage(language);
        for (const auto& text : built) {
            EXPECT_TRUE(texts.Has(text.key)) << text.key << " is missing";
            // With one argument only {0} may appear; with none the highest must be -1, since -1 <
            // 0. The cast keeps the comparison signed: against an unsigned size, -1 would turn
            // into a huge number and fail.
            EXPECT_LT(HighestPlaceholder(texts.Get(text.key)), static_cast<int>(text.arguments.size()))
                << language << " " << text.key;
        }
    }
}

TEST_F(ShippedTextsTest, LookupsGiveTheTextOfTheLanguageWithTheArgumentsInPlace)
{
    texts.SetLanguage("French");
    // The hex escape ends at the "!" because that is no hex digit. A letter from a to f in its
    // place would be read as part of the byte.
    EXPECT_EQ(IngredientEffectTypeUtils::GetShortDescription(IngredientEffectType::FREE_TURN),
              "Tour offert\xC2\xA0!"); // French sets a no-break space before "!"
    EXPECT_EQ(IngredientTypeUtils::GetName(IngredientType::DAIRY), "Produits laitiers");

    // Replaces two English texts that the content sheet already holds, so the results below do not
    // hang on the shipped wording.
    texts.AddSheet(
        "Key,English\nCardEffect.IncreaseCardDrop,+{1}% for {0}\nCardEffect.IncreaseTurns,+{0} turns\n");
    texts.SetLanguage("English");
    EXPECT_EQ(CardEffectsUtils::GetDescription(CardEffect::INCREASE_CARD_DROP, 12.5f),
              "+12.5% for <sprite=3>");
    // Widened to a double, 0.7f is about 0.699999988, and those digits must not reach the player.
    EXPECT_EQ(CardEffectsUtils::GetDescription(CardEffect::INCREASE_TURNS, 0.7f), "+0.7 turns")
        << "a float shows as it was written, not as the nearest double";
    EXPECT_EQ(IngredientEffectTypeUtils::GetDescription(IngredientEffectType::REDUCE_HUNGER),
              "Gives the client {0} extra satiety.")
        << "the details popup fills in the value later";
}

} // namespace
