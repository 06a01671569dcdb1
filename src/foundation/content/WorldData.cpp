/*
 * Builds a world from its JSON record and gathers its levels out of the complete level list that
 * the caller hands in.
 */
#include "foundation/content/WorldData.h"

#include "foundation/content/CommaList.h"
#include "foundation/content/FileRecords.h"
#include "foundation/content/LevelData.h"
#include "foundation/content/Localize.h"

namespace morsel {

WorldData::WorldData(const WorldJSON& json, std::span<const LevelJSON> levels)
    : Id(json.id), Name(Localize({"World.Name." + json.id, {}})),
      Rewards(CommaList::SplitSorted(json.rewards)),
      IngredientRewards(CommaList::SplitSorted(json.ingredientRewards)),
      Effect(WorldEffectUtils::GetEffect(json.effect)), XpMultiplier(json.xpMultiplier)
{
    // Id is already set by the initializer list here. A world that no record names keeps an empty
    // Levels.
    for (const LevelJSON& level : levels)
        if (level.worldId == Id)
            Levels.push_back(std::make_shared<LevelData>(level));
}

} // namespace morsel
