/*
 * Runs the content's string parsers over tables of texts and checks both the names they accept and
 * the value they fall back on. The parsers return different enumerations, so a template turns each
 * into a plain function from text to int and one table can hold them all. The fallback differs by
 * parser: -1 for ingredient types and currencies, 0 for the others in that table. Reward strings
 * have a test of their own, since one string gives a type, a currency and an upgrade together.
 */
#include "foundation/content/CardEffectsUtils.h"
#include "foundation/content/CurrencyTypeUtils.h"
#include "foundation/content/IngredientEffectTypeUtils.h"
#include "foundation/content/IngredientTypeUtils.h"
#include "foundation/content/MissionTypeUtils.h"
#include "foundation/content/RarityUtils.h"
#include "foundation/content/RewardTypeUtils.h"
#include "foundation/content/WorldEffectUtils.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace morsel;

namespace {

// The parser is a template argument and not a captured value, so each instantiation is an ordinary
// function whose address fits the plain pointer in ParseCase.
template <auto Parse> int AsInt(std::string_view text)
{
    return static_cast<int>(Parse(text));
}

struct ParseCase
{
    // Only labels a failure; the parser that runs is the one in the next field.
    const char* what;
    int (*parse)(std::string_view);
    std::string text;
    int expected;
};

TEST(ParseTest, OnlyTheWholeExactStringNamesAMemberAndEverythingElseIsTheDefault)
{
    constexpr auto type = AsInt<&IngredientTypeUtils::GetType>;
    constexpr auto rarity = AsInt<&RarityUtils::GetRarity>;
    constexpr auto effect = AsInt<&IngredientEffectTypeUtils::GetEffect>;
    constexpr auto card = AsInt<&CardEffectsUtils::GetEffect>;
    constexpr auto currency = AsInt<&CurrencyTypeUtils::GetCurrencyType>;
    constexpr auto mission = AsInt<&MissionTypeUtils::GetType>;
    constexpr auto world = AsInt<&WorldEffectUtils::GetEffect>;
    // Several rows are prefixes of one another: "Replace" is 1, "Replaceable" 2 and "ReplaceAny"
    // 3, while "ReplaceAnything" must fall back to 0. A parser that matched by prefix would fail
    // here, as would one that trimmed spaces or ignored case.
    const std::vector<ParseCase> cases{
        {"type", type, "Cereal", 0},
        {"type", type, "Confection", 4},
        {"type", type, "cereal", -1},
        {"type", type, "Cereal ", -1},
        {"type", type, "Cereals", -1},
        {"type", type, "", -1},
        {"rarity", rarity, "Rare", 2},
        {"rarity", rarity, "Uncommon", 1},
        {"rarity", rarity, "rare", 0},
        {"rarity", rarity, "", 0},
        {"effect", effect, "Replace", 1},
        {"effect", effect, "Replaceable", 2},
        {"effect", effect, "ReplaceAny", 3},
        {"effect", effect, "ReplaceAnything", 0},
        {"effect", effect, "Obstacle", 18},
        {"effect", effect, "ObstacleInfinite", 19},
        {"effect", effect, " Obstacle", 0},
        {"card", card, "IncreaseTurns", 5},
        {"card", card, "ReduceObstacles", 7},
        {"card", card, "IncreaseCooldownAll", 0},
        {"card", card, "None", 0},
        {"currency", currency, "Card", 3},
        {"currency", currency, "Coin", 0},
        {"currency", currency, "coin", -1},
        {"currency", currency, "CurrencyCoin", -1},
        {"mission", mission, "CompleteLevels", 10},
        {"mission", mission, "CompleteLevelsWithoutBin", 11},
        {"mission", mission, "CompleteLevelsUnharmed", 12},
        {"mission", mission, "CompleteLevel", 0},
        {"world", world, "ObstacleRandom3", 1},
        {"world", world, "Expirable3", 2},
        {"world", world, "Expirable", 0},
    };
    for (const auto& test : cases)
        EXPECT_EQ(test.parse(test.text), test.expected) << test.what << " \"" << test.text << "\"";
}

TEST(ParseTest, RewardStringsNameAKindWithItsCurrencyOrUpgradeAndAnyOtherIsACoinReward)
{
    // "Card" is a name to GetCurrencyType, but "CurrencyCard" is no reward string, so it ends up
    // as this coin reward like any unknown text.
    const RewardKind coin{RewardType::CURRENCY, CurrencyType::COIN, UpgradeType::NONE};
    const std::vector<std::pair<std::string, RewardKind>> cases{
        {"CurrencyDiamond", {RewardType::CURRENCY, CurrencyType::DIAMOND, UpgradeType::NONE}},
        {"CurrencyEnergy", {RewardType::CURRENCY, CurrencyType::ENERGY, UpgradeType::NONE}},
        {"UpgradeGrid2", {RewardType::UPGRADE, CurrencyType::NONE, UpgradeType::GRID2}},
        {"UpgradeCrystalBall", {RewardType::UPGRADE, CurrencyType::NONE, UpgradeType::CRYSTAL_BALL}},
        {"CurrencyCoin", coin},
        {"CurrencyCard", coin},
        {"Ingredient", coin},
        {"", coin},
    };
    for (const auto& [text, kind] : cases)
        EXPECT_EQ(RewardTypeUtils::GetReward(text), kind) << '"' << text << '"';

    // Asked for the currency alone, an upgrade string gives COIN, whereas GetReward gives it NONE.
    // Code that must tell an upgrade from a coin reward has to use GetReward.
    EXPECT_EQ(RewardTypeUtils::GetRewardCurrency("CurrencyEnergy"), CurrencyType::ENERGY);
    EXPECT_EQ(RewardTypeUtils::GetRewardCurrency("Diamond"), CurrencyType::COIN);
    EXPECT_EQ(RewardTypeUtils::GetRewardCurrency("UpgradeGrid1"), CurrencyType::COIN);
}

} // namespace
