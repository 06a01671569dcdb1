#include "foundation/content/CardEffectsUtils.h"
#include "foundation/content/IngredientEffectTypeUtils.h"
#include "foundation/content/IngredientTypeUtils.h"
#include "foundation/content/TestAssets.h"
#include "foundation/content/WorldEffectUtils.h"

#include <gtest/gtest.h>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

using namespace morsel;

namespace {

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
    EXPECT_EQ(WorldEffectUtils::GetDescriptionKey(WorldEffect::EXPIRABLE_3), "WorldEffect.Expirable");
    EXPECT_EQ(WorldEffectUtils::GetDescriptionKey(WorldEffect::OBSTACLE_RANDOM_3),
              "WorldEffect.ObstacleRandom");
}

TEST(TextKeysTest, ValuesWithoutATextGiveNothingOrTheNoneText)
{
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
    EXPECT_EQ(CardEffectsUtils::GetDescriptionText(Unknown<CardEffect>(), 3),
              (LocalizedText{"CardEffect.None", {}}));
}

TEST(TextKeysTest, CardEffectsNameTheDroppedCurrencyBeforeTheValue)
{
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

// Each line of the text sheets by its key: the texts of every language.
std::map<std::string, std::string> SheetLines()
{
    std::map<std::string, std::string> lines;
    for (const char* sheet : {"Texts/Interface.csv", "Texts/Content.csv"}) {
        std::istringstream text(ReadTestAsset(sheet));
        for (std::string line; std::getline(text, line);)
            if (const std::size_t comma = line.find(','); comma != std::string::npos)
                lines[line.substr(0, comma)] = line.substr(comma + 1);
    }
    return lines;
}

// The highest {N} in a line, or -1.
int HighestPlaceholder(const std::string& line)
{
    static const std::regex placeholder(R"(\{(\d+)\})");
    int highest = -1;
    for (std::sregex_iterator match(line.begin(), line.end(), placeholder), end; match != end; ++match)
        highest = std::max(highest, std::stoi((*match)[1]));
    return highest;
}

TEST(TextKeysTest, TheTextSheetHasEveryKeyWithNoPlaceholderBeyondItsArguments)
{
    const auto sheet = SheetLines();
    std::vector<LocalizedText> texts;
    for (int i = -1; i <= 4; ++i)
        if (const auto key = IngredientTypeUtils::GetNameKey(static_cast<IngredientType>(i)); !key.empty())
            texts.push_back({std::string(key), {}});
    for (int i = 0; i <= 19; ++i) {
        const auto effect = static_cast<IngredientEffectType>(i);
        // The details popup gives the effect's value as {0}.
        texts.push_back({IngredientEffectTypeUtils::GetDescriptionKey(effect), {0.0f}});
        texts.push_back({IngredientEffectTypeUtils::GetShortDescriptionKey(effect), {}});
    }
    for (int i = 0; i <= 7; ++i)
        texts.push_back(CardEffectsUtils::GetDescriptionText(static_cast<CardEffect>(i), 1));
    for (int i = 1; i <= 2; ++i)
        texts.push_back({std::string(WorldEffectUtils::GetDescriptionKey(static_cast<WorldEffect>(i))), {}});

    for (const auto& text : texts) {
        const auto line = sheet.find(text.key);
        if (line == sheet.end()) {
            ADD_FAILURE() << text.key << " is missing";
            continue;
        }
        EXPECT_LT(HighestPlaceholder(line->second), static_cast<int>(text.arguments.size())) << text.key;
    }
}

} // namespace
