#pragma once

#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "foundation/content/ClientData.h"
#include "foundation/utils/Singleton.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {
class Object;
}

namespace morsel {

class Client;
class ClientContainerCell;
struct IngredientData;

// The client catalog, read once at start-up before the levels, which name their clients by
// id, and the row of clients at the table during a level: its slots, which client comes
// next, the first-run tutorial's clients, the boss, replacements and removals, and the
// effects that act on every client at once.
class ClientManager : public Singleton<ClientManager>
{
public:
    // Appends a record for each client of "Data/clients", in file order. False, with the
    // catalog left as it was and the reason logged, when the file cannot be used.
    bool Load();

    // The first catalog record with that id, or none.
    std::shared_ptr<const ClientData> GetClient(std::string_view id) const;
    const std::vector<std::shared_ptr<const ClientData>>& AllClients() const { return m_clientDatas; }

    // Builds the row of the current level under the container, one client per slot; the
    // in-level screen waits on the returned routine before it lets the player act.
    engine::RoutineHandle Setup(engine::Object& container);
    // Gives every client and slot back to the pool, with the pickups and shots still flying.
    void Clear();
    // Every client hides its bubble and badge and leaves; the lists stay until the next Clear.
    engine::RoutineHandle RemoveAll();

    // The next client of the level in the first empty slot (a new slot with createCell), or
    // none when the level has no candidate.
    Client* CreateClient(bool waitOnFirstTurn, bool createCell);
    // One of the level's bosses, the same way.
    Client* CreateBoss(bool waitOnFirstTurn, bool createCell);
    // The client leaves, the others close up and a newcomer takes the freed last slot.
    engine::RoutineHandle ReplaceClient(Client& client);
    // The client leaves, with its slot when removeCell; to be run by the caller.
    engine::Routine RemoveClientCoroutine(engine::Weak<Client> client, bool removeCell);
    // Slot n takes client n; slots past the last client are emptied.
    void RepositionClients();

    // The distinct ingredients shown in the requests at the table, in client order.
    std::vector<std::shared_ptr<const IngredientData>> GetRequestIngredients() const;

    // Every other client whose countdown is 2 or more loses one turn, with its boost.
    void ReduceCooldownAll(const Client* exception);
    void IncreaseCooldownAll();
    void ResetCooldownAll();
    // Every other client gets a new request.
    void ChangeRequestsAll(const Client* currentClient);

    // Half for the clients met and half for the cards owned, over the catalog: 0 to 1.
    float GetCompletion() const;

    // The clients at the table, in slot order.
    const std::vector<engine::Weak<Client>>& CurrentClients() const { return m_currentClients; }
    // Slots of the current level.
    std::int32_t VisibleClientsCount() const { return m_visibleClientsCount; }

private:
    engine::Routine SetupCoroutine(engine::Weak<engine::Object> container);
    engine::Routine RemoveAllCoroutine();
    engine::Routine ReplaceClientCoroutine(engine::Weak<Client> client);
    ClientContainerCell* CreateCell();
    std::shared_ptr<const ClientData> ChooseClient();
    // The first-run tutorial's copy of a chosen client.
    std::shared_ptr<const ClientData> TutorialClient(const ClientData& chosen);
    // Pickups and shots still flying from the last level go back to their pools.
    void ReturnLootInFlight();
    // Takes a client or a boss from the pool into the first empty slot and sets it up.
    Client* Seat(std::string_view poolId, const std::shared_ptr<const ClientData>& data, bool waitOnFirstTurn,
                 bool isBoss);

    std::vector<std::shared_ptr<const ClientData>> m_clientDatas;
    std::vector<std::shared_ptr<const ClientData>> m_currentClientDatas;
    std::vector<engine::Weak<Client>> m_currentClients;
    std::vector<engine::Weak<ClientContainerCell>> m_cells;
    engine::Weak<engine::Object> m_clientContainer;
    std::int32_t m_visibleClientsCount = 0;
    float m_accumulatedWeight = 0;
    bool m_forcedClientOrder = false;
    std::int32_t m_currentForcedClientIndex = 0;
    std::int32_t m_tutoClientIndex = 0;
};

} // namespace morsel
