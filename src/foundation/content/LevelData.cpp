/*
 * Builds levels either from a content record or from values given in code, turning client ids into
 * shared catalog entries as it goes. Both constructors resolve ids through ClientManager at that
 * moment, so a catalog loaded later does not fill in a level already built.
 */
#include "foundation/content/LevelData.h"

#include "foundation/content/CommaList.h"
#include "foundation/content/FileRecords.h"
#include "foundation/content/Localize.h"
#include "play/ClientManager.h"

namespace morsel {
namespace {

// The catalog's clients for those ids, trimmed; ids it lacks are left out.
std::vector<std::shared_ptr<const ClientData>> ResolveClients(const std::vector<std::string>& ids)
{
    std::vector<std::shared_ptr<const ClientData>> clients;
    // Without a catalog the level is still built, with no clients or bosses.
    const ClientManager* catalog = ClientManager::Instance();
    if (!catalog)
        return clients;
    for (const std::string& id : ids)
        if (auto client = catalog->GetClient(CommaList::Trim(id)))
            clients.push_back(std::move(client));
    return clients;
}

std::vector<IngredientType> ParseTypes(std::string_view list)
{
    std::vector<IngredientType> types;
    // Names that map to NONE are dropped, so the list holds only real types and may end up empty.
    for (const std::string& item : CommaList::Split(list))
        if (const IngredientType type = IngredientTypeUtils::GetType(item); type != IngredientType::NONE)
            types.push_back(type);
    return types;
}

} // namespace

// CustomGridSize and ForceClientOrder are not taken from the record and keep their defaults, 0 and
// false. The ids are sorted here, unlike in the constructor below, where their order matters when
// ForceClientOrder is set.
LevelData::LevelData(const LevelJSON& json)
    : Id(json.id), Name(json.name), IngredientTypes(ParseTypes(json.ingredientTypes)),
      ClientsToSatisfy(json.clientsToSatisfy), MaxTurns(json.maxTurns),
      Clients(ResolveClients(CommaList::SplitSorted(json.clientIds))),
      Bosses(ResolveClients(CommaList::SplitSorted(json.bossIds))), VisibleClients(json.visibleClients)
{
}

LevelData::LevelData(std::string id, std::string name, std::vector<IngredientType> ingredientTypes,
                     std::int32_t clientsToSatisfy, std::int32_t maxTurns,
                     const std::vector<std::string>& clientIds, const std::vector<std::string>& bossIds,
                     std::int32_t customGridSize, bool forceClientOrder, std::int32_t visibleClients)
    : Id(std::move(id)), Name(std::move(name)), IngredientTypes(std::move(ingredientTypes)),
      ClientsToSatisfy(clientsToSatisfy), MaxTurns(maxTurns), Clients(ResolveClients(clientIds)),
      Bosses(ResolveClients(bossIds)), CustomGridSize(customGridSize), VisibleClients(visibleClients),
      ForceClientOrder(forceClientOrder)
{
}

// Five clients to satisfy in 99 turns on a grid of side 3, with two client slots and the order
// forced. The name is localized on each call, so a level made earlier keeps the language it was
// made in.
std::shared_ptr<LevelData> LevelData::GetLevelTutorial()
{
    return std::make_shared<LevelData>(
        "tutorial", Localize({"Tutorial", {}}), std::vector<IngredientType>{IngredientType::CEREAL}, 5, 99,
        std::vector<std::string>{"02_01_mouse"}, std::vector<std::string>{}, 3, true, 2);
}

} // namespace morsel
