#pragma once

#include <array>
#include <fmt/format.h>
#include <string>
#include <string_view>
#include <vector>

namespace testing_support {

// Every content file the start sequence reads, by its path among the packed files.
inline constexpr std::array<std::string_view, 9> kContentFiles{
    "Data/clients.json",    "Data/ingredients.json", "Data/obstacles.json",
    "Data/LevelCurve.json", "Data/rewards.json",     "Data/worlds.json",
    "Data/levels.json",     "Data/missions.json",    "Data/profiles.json"};

// Small content files of a test's own, as the text of the file.
struct IngredientRecord
{
    std::string id;
    std::string type;
    bool unlocked = false;
    std::string rarity = "Common";
};

inline std::string IngredientsFile(const std::vector<IngredientRecord>& ingredients)
{
    std::string records;
    for (const IngredientRecord& i : ingredients)
        records += fmt::format(R"({}{{"id":"{}","type":"{}","unlocked":{},"effect":"","rarity":"{}"}})",
                               records.empty() ? "" : ",", i.id, i.type, i.unlocked, i.rarity);
    return R"({"Ingredients":[)" + records + "]}";
}

struct ClientRecord
{
    std::string id;
    std::string cardEffect;
    float cardValue = 0;
};

inline std::string ClientsFile(const std::vector<ClientRecord>& clients)
{
    std::string records;
    for (const ClientRecord& c : clients)
        records += fmt::format(R"({}{{"id":"{}","hunger":4,"cardEffect":"{}","cardValue":{}}})",
                               records.empty() ? "" : ",", c.id, c.cardEffect, c.cardValue);
    return R"({"Clients":[)" + records + "]}";
}

// The experience spent inside each level, from level 1.
inline std::string LevelCurveFile(const std::vector<int>& values)
{
    std::string points;
    for (std::size_t level = 0; level < values.size(); ++level)
        points += fmt::format(R"({}{{"X":{},"Value":{}}})", level == 0 ? "" : ",", level + 1, values[level]);
    return R"({"PrecomputedValues":[)" + points + "]}";
}

} // namespace testing_support
