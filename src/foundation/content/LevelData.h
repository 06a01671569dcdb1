#pragma once

#include "foundation/content/IngredientTypeUtils.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace morsel {

struct ClientData;
struct LevelJSON;

// A level. The world that holds it lists it; the level itself names no world.
struct LevelData
{
    // Its clients and bosses sorted by id and taken from the client catalog, which must be
    // loaded first; ids the catalog lacks are left out, repeats kept.
    explicit LevelData(const LevelJSON& json);
    // A level made in code: its clients and bosses are taken from the catalog in the given order.
    LevelData(std::string id, std::string name, std::vector<IngredientType> ingredientTypes,
              std::int32_t clientsToSatisfy, std::int32_t maxTurns, const std::vector<std::string>& clientIds,
              const std::vector<std::string>& bossIds, std::int32_t customGridSize, bool forceClientOrder,
              std::int32_t visibleClients);

    // The first-run tutorial's level, made anew on each call.
    static std::shared_ptr<LevelData> GetLevelTutorial();

    std::string Id;
    std::string Name; // shown as it is
    std::vector<IngredientType> IngredientTypes;
    std::int32_t ClientsToSatisfy = 0;
    std::int32_t MaxTurns = 0;
    std::vector<std::shared_ptr<const ClientData>> Clients;
    std::vector<std::shared_ptr<const ClientData>> Bosses;
    // The grid's side; 0 for the player's own.
    std::int32_t CustomGridSize = 0;
    // Client slots; 0 or less lets the game choose.
    std::int32_t VisibleClients = 0;
    // Clients come in the order of Clients rather than by chance.
    bool ForceClientOrder = false;
};

} // namespace morsel
