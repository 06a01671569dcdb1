#pragma once

#include "foundation/content/WorldEffectUtils.h"

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace morsel {

struct LevelData;
struct LevelJSON;
struct WorldJSON;

// A world and its levels.
struct WorldData
{
    // Its levels are the records of the levels file whose worldId is exactly this id, in
    // file order; the file is read once by whoever loads the worlds and handed to each.
    WorldData(const WorldJSON& json, std::span<const LevelJSON> levels);

    std::string Id; // also the id of its pictures
    std::string Name;
    std::vector<std::shared_ptr<LevelData>> Levels;
    // Granted when the world is completed; both sorted by character code.
    std::vector<std::string> Rewards;
    std::vector<std::string> IngredientRewards;
    WorldEffect Effect = WorldEffect::NONE;
    float XpMultiplier = 0;
};

} // namespace morsel
