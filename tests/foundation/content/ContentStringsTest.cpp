/*
 * Walks the shipped content and checks that each string meant to name an enumeration member is
 * recognised by the lookup the game code uses. A table pairs every such field with a predicate;
 * the test splits list fields into items and collects the strings that no predicate accepts. The
 * lookups answer an unknown string with a default, so a predicate treats the default as a failure
 * unless the text is the default's own name.
 */
#include "foundation/content/CardEffectsUtils.h"
#include "foundation/content/CurrencyTypeUtils.h"
#include "foundation/content/IngredientEffectTypeUtils.h"
#include "foundation/content/IngredientTypeUtils.h"
#include "foundation/content/MissionTypeUtils.h"
#include "foundation/content/RarityUtils.h"
#include "foundation/content/RewardTypeUtils.h"
#include "foundation/content/TestAssets.h"
#include "foundation/content/WorldEffectUtils.h"

#include <functional>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

using namespace morsel;

namespace {

// A field of the shipped content that names enumeration members, and whether a string is one.
struct EnumField
{
    std::string file;
    std::string root;
    std::string field;
    std::function<bool(std::string_view)> known;
    bool list = false;       // a comma-separated list of names
    bool mayBeEmpty = false; // empty means "none" there
};

// Text that is no list comes back unchanged even when empty, so an empty field that may not be
// empty still reaches its predicate and is reported.
std::vector<std::string> Items(const std::string& text, bool list)
{
    if (!list)
        return {text};
    std::vector<std::string> items;
    std::size_t start = 0;
    // The last piece has no comma after it: min() then gives the text's length, and start becomes
    // one more than that, which ends the loop.
    while (start <= text.size()) {
        const std::size_t comma = std::min(text.find(',', start), text.size());
        std::string item = text.substr(start, comma - start);
        // For a blank piece the search finds nothing and this call erases it whole; on the next
        // line npos + 1 wraps to 0, which is harmless on an empty string. The piece is then
        // dropped.
        item.erase(0, item.find_first_not_of(' '));
        item.erase(item.find_last_not_of(' ') + 1);
        if (!item.empty())
            items.push_back(item);
        start = comma + 1;
    }
    return items;
}

// Content that misspells a member would silently get the default: every string must be known.
TEST(ContentStringsTest, EveryEnumerationStringOfTheShippedContentNamesAMember)
{
    const auto ingredientType = [](std::string_view t) {
        return IngredientTypeUtils::GetType(t) != IngredientType::NONE;
    };
    // COMMON is both a real rarity and the fallback, so its name has to be compared as text first.
    const auto rarity = [](std::string_view t) {
        return t == "Common" || RarityUtils::GetRarity(t) != Rarity::COMMON;
    };
    const auto effect = [](std::string_view t) {
        return IngredientEffectTypeUtils::GetEffect(t) != IngredientEffectType::NONE;
    };
    // The same holds for COIN, the fallback among reward currencies.
    const auto rewardCurrency = [](std::string_view t) {
        return t == "CurrencyCoin" || RewardTypeUtils::GetRewardCurrency(t) != CurrencyType::COIN;
    };
    // The flags after the predicate are positional: a lone true marks a list, and false, true
    // marks a field that may be empty.
    const std::vector<EnumField> fields{
        {"ingredients", "Ingredients", "type", ingredientType},
        {"ingredients", "Ingredients", "effect", effect},
        {"ingredients", "Ingredients", "rarity", rarity},
        {"obstacles", "Obstacles", "type", ingredientType, false, true},
        {"obstacles", "Obstacles", "effect", effect},
        {"obstacles", "Obstacles", "rarity", rarity},
        {"clients", "Clients", "cardEffect",
         [](std::string_view t) { return CardEffectsUtils::GetEffect(t) != CardEffect::NONE; }},
        {"levels", "Levels", "ingredientTypes", ingredientType, true},
        {"missions", "Missions", "missionType",
         [](std::string_view t) { return MissionTypeUtils::GetType(t) != MissionType::NONE; }},
        {"missions", "Missions", "rewardType", rewardCurrency},
        {"rewards", "Rewards", "rewardType",
         [&](std::string_view t) {
             // For text that is no currency name, a result of CURRENCY counts as unknown; another
             // reward type proves the name was recognised.
             return rewardCurrency(t) || RewardTypeUtils::GetReward(t).type != RewardType::CURRENCY;
         }},
        {"profiles", "Profiles", "currencyType",
         [](std::string_view t) { return CurrencyTypeUtils::GetCurrencyType(t) != CurrencyType::NONE; },
         false, true},
        {"worlds", "Worlds", "effect",
         [](std::string_view t) { return WorldEffectUtils::GetEffect(t) != WorldEffect::NONE; }, false, true},
    };

    std::vector<std::string> unknown;
    for (const auto& field : fields) {
        const auto document = nlohmann::json::parse(ReadTestAsset("Data/" + field.file + ".json"));
        const auto& records = document.at(field.root);
        // Without records the loop below would check nothing and pass.
        ASSERT_FALSE(records.empty()) << field.file;
        for (const auto& record : records) {
            // An absent field reads as "", and is reported unless the field may be empty.
            const std::string text = record.value(field.field, "");
            if (text.empty() && field.mayBeEmpty)
                continue;
            for (const auto& item : Items(text, field.list))
                if (!field.known(item))
                    unknown.push_back(field.file + " " + record.value("id", "?") + "." + field.field +
                                      ": \"" + item + "\"");
        }
    }
    // Comparing whole lists prints all the unknown strings in one run.
    EXPECT_EQ(unknown, std::vector<std::string>{});
}

} // namespace
