#pragma once

#include "foundation/content/MathExpression.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace morsel {

// The records of the content files, field for field: each file is one object whose one
// member is an array of records. A member a record lacks leaves the field's default.

// A client kind.
struct ClientJSON
{
    std::string id; // also the picture's id
    float hunger = 0;
    std::int32_t attackCountdown = 0;
    std::int32_t ingredientsPerRequest = 0;
    float appearanceRate = 0;
    float cardDropRate = 0;
    float diamondDropRate = 0;
    std::int32_t diamondDropValueMin = 0;
    std::int32_t diamondDropValueMax = 0; // excluded
    std::int32_t coinDropValueMin = 0;
    std::int32_t coinDropValueMax = 0; // excluded
    // Attack names between commas; absent when the client has a description of its own.
    std::optional<std::string> effects;
    // Given to every attack of the client: the obstacle they throw.
    std::string effectsParameter;
    std::string cardEffect;
    float cardValue = 0;
};

// An ingredient or an obstacle.
struct IngredientJSON
{
    std::string id;
    std::string type;
    bool unlocked = false;
    std::string effect; // required, may be empty
    float effectValue = 0;
    float effectIncrement = 0;
    std::string rarity;
};

struct LevelJSON
{
    std::string worldId;
    std::string id;
    std::string name;
    std::string ingredientTypes; // required, may be empty
    std::string clientIds;       // required, may be empty
    std::string bossIds;
    std::int32_t maxTurns = 0;
    std::int32_t clientsToSatisfy = 0;
    std::int32_t visibleClients = 0; // 0 or less lets the game choose
};

struct WorldJSON
{
    std::string id;
    std::string name; // not shown: the shown name is a text of the sheets
    std::string rewards;
    std::string ingredientRewards;
    std::string effect;
    float xpMultiplier = 0;
};

struct RewardJSON
{
    std::string id;
    std::string rewardType;
    std::int32_t amount = 0;
};

struct MissionJSON
{
    std::string id;
    std::string missionType;
    std::int32_t amountMin = 0;
    std::int32_t amountMax = 0; // excluded
    std::string rewardType;
    std::int32_t rewardAmount = 0;
};

struct ProfileJSON
{
    std::string id;
    std::string currencyType;
    std::int32_t cost = 0;
    bool unlocked = false;
};

// The files, each with its name among the packed resources.
struct ClientsJSON
{
    static constexpr std::string_view FILE_NAME = "Data/clients";
    std::vector<ClientJSON> Clients;
};

struct IngredientsJSON
{
    static constexpr std::string_view FILE_NAME = "Data/ingredients";
    std::vector<IngredientJSON> Ingredients;
};

struct ObstaclesJSON
{
    static constexpr std::string_view FILE_NAME = "Data/obstacles";
    std::vector<IngredientJSON> Obstacles;
};

struct WorldsJSON
{
    static constexpr std::string_view FILE_NAME = "Data/worlds";
    std::vector<WorldJSON> Worlds;
};

struct LevelsJSON
{
    static constexpr std::string_view FILE_NAME = "Data/levels";
    std::vector<LevelJSON> Levels;
};

struct RewardsJSON
{
    static constexpr std::string_view FILE_NAME = "Data/rewards";
    std::vector<RewardJSON> Rewards;
};

struct MissionsJSON
{
    static constexpr std::string_view FILE_NAME = "Data/missions";
    std::vector<MissionJSON> Missions;
};

struct ProfilesJSON
{
    static constexpr std::string_view FILE_NAME = "Data/profiles";
    std::vector<ProfileJSON> Profiles;
};

// The ingredients' level curve: the experience spent inside each level.
struct LevelCurveJSON
{
    static constexpr std::string_view FILE_NAME = "Data/LevelCurve";
    std::vector<MathFixedValue> PrecomputedValues;
};

} // namespace morsel
