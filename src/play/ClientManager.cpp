/*
 * Seats a level's clients in a row of slots, picks who comes next and keeps the row in order as
 * clients leave. Setup starts a routine that reads the current level, prepares the choice, empties
 * the old row and fills new slots one by one; later arrivals pass through the same choice,
 * tutorial adjustment and seating step, while a boss joins only at the seating. The slot list and
 * the client list are matched by index, and removals restore that match by moving the remaining
 * clients up. Both lists hold weak references, so an entry is checked before use.
 */
#include "play/ClientManager.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "foundation/content/Constants.h"
#include "foundation/content/ContentFile.h"
#include "foundation/content/FileRecords.h"
#include "foundation/content/IngredientData.h"
#include "foundation/content/LevelData.h"
#include "foundation/utils/ListUtils.h"
#include "foundation/utils/Pool.h"
#include "foundation/utils/TransformUtils.h"
#include "play/Bullet.h"
#include "play/Client.h"
#include "play/ClientContainerCell.h"
#include "play/ClientEffect.h"
#include "play/Ingredient.h"
#include "play/LevelManager.h"
#include "play/Loot.h"
#include "play/Shape.h"
#include "play/ShapeCell.h"
#include "progress/PlayerCollection.h"
#include "progress/PlayerData.h"
#include "progress/PlayerTutorial.h"

#include <algorithm>

namespace morsel {
namespace {

// Phase 0 counts as the tutorial; without player data the answer is no, and clients keep their
// catalog values.
bool InTutorial()
{
    const PlayerTutorial* tutorial = PlayerData::Part<PlayerTutorial>();
    return tutorial && tutorial->CurrentPhase() == 0;
}

bool IsHard()
{
    const LevelManager* level = LevelManager::Instance();
    return level && level->IsHardMode();
}

void GiveBack(Poolable& object)
{
    // With no pool the object is left where it is.
    if (Pool* pool = Pool::Instance())
        pool->PoolObject(object);
}

// Ends a flight at once, without its landing, and puts the flier away.
void Land(Poolable& flying)
{
    // The tween is killed before the object is pooled, or it could go on moving something already
    // handed out again.
    engine::Tweens::Kill(flying.GetObject());
    GiveBack(flying);
}

} // namespace

bool ClientManager::Load()
{
    const auto file = ContentFile::Read<ClientsJSON>();
    if (!file)
        return false;
    // Records are appended without clearing the list, so a second call would list each client
    // twice and distort the shares in GetCompletion.
    for (const ClientJSON& client : file->Clients)
        m_clientDatas.push_back(std::make_shared<const ClientData>(client));
    return true;
}

std::shared_ptr<const ClientData> ClientManager::GetClient(std::string_view id) const
{
    // A linear search; an unknown id gives null, which the caller has to expect.
    for (const auto& client : m_clientDatas)
        if (client->Id == id)
            return client;
    return nullptr;
}

engine::RoutineHandle ClientManager::Setup(engine::Object& container)
{
    // The container is passed on as a weak reference because the routine lasts over several
    // frames.
    return StartRoutine(SetupCoroutine(&container));
}

engine::Routine ClientManager::SetupCoroutine(engine::Weak<engine::Object> container)
{
    // Stored before anything else, since both CreateCell and the search for flying loot in Clear
    // start from it.
    m_clientContainer = container;
    const LevelManager* levels = LevelManager::Instance();
    const std::shared_ptr<const LevelData> level = levels ? levels->CurrentLevel() : nullptr;
    if (!level)
        co_return;

    // A positive count from the level wins over the random one. The + 1 makes the maximum itself a
    // possible draw, as the integer range leaves out its upper end.
    int slots = level->VisibleClients > 0 ? level->VisibleClients
                                          : engine::Random::Game().Range(Constants::MIN_VISIBLE_CLIENTS,
                                                                         Constants::MAX_VISIBLE_CLIENTS + 1);
    // More slots than clients to feed would seat clients the level never asks for.
    slots = std::min(slots, std::max(level->ClientsToSatisfy, 0));
    // With 4 visible clients and 2 to satisfy this is 2; a negative target counts as 0 and gives
    // an empty row.
    m_visibleClientsCount = slots;

    // A copy of the level's list, so the sort below leaves the level's own order alone.
    m_currentClientDatas = level->Clients;
    m_forcedClientOrder = level->ForceClientOrder;
    m_accumulatedWeight = 0;
    if (!m_forcedClientOrder) {
        // The heaviest candidates come first, which lets the walk in ChooseClient end early; the
        // order does not change anyone's odds. Equal rates keep the level's order.
        std::stable_sort(m_currentClientDatas.begin(), m_currentClientDatas.end(),
                         [](const auto& a, const auto& b) { return a->AppearanceRate > b->AppearanceRate; });
        // The total is the upper end of the weighted draw: rates 5, 3 and 2 give 10. It is summed
        // after the sort, in the same order in which ChooseClient adds the rates up again, so both
        // sums round alike.
        for (const auto& candidate : m_currentClientDatas)
            m_accumulatedWeight += candidate->AppearanceRate;
    }
    m_currentForcedClientIndex = 0;
    m_tutoClientIndex = 0;
    // Must run before the new slots are made, because it gives back whatever the two lists hold at
    // that moment.
    Clear();

    // All slots exist before the first client sits down, so the row has its final number of places
    // while the clients arrive.
    for (int i = 0; i < slots; ++i)
        CreateCell();
    for (int i = 0; i < slots; ++i) {
        // No new slot is asked for, as the loop above made them. The pause staggers the arrivals:
        // 3 slots take 0.3 s, plus the final 0.2 s.
        CreateClient(false, false);
        co_await engine::WaitSeconds{0.1f};
    }
    co_await engine::WaitSeconds{0.2f};
}

ClientContainerCell* ClientManager::CreateCell()
{
    engine::Object* container = m_clientContainer.Get();
    Pool* pool = Pool::Instance();
    auto* cell = pool && container
                     ? dynamic_cast<ClientContainerCell*>(pool->GetObject("client_container_cell"))
                     : nullptr;
    // One test covers a lost container, an absent pool and a pooled object of another type.
    if (!cell)
        return nullptr;
    // Reset first: the row lays its slots out once they have joined it.
    TransformUtils::Reset(cell->GetObject().Rect());
    cell->GetObject().SetParent(container, false);
    m_cells.emplace_back(cell);
    return cell;
}

void ClientManager::Clear()
{
    // Clients go back before slots: a seated client is a child of its slot, and a slot returned
    // first would take the client along.
    for (const auto& client : m_currentClients)
        if (Client* seated = client.Get())
            GiveBack(*seated);
    for (const auto& cell : m_cells)
        if (ClientContainerCell* slot = cell.Get())
            GiveBack(*slot);
    m_currentClients.clear();
    m_cells.clear();
    ReturnLootInFlight();
}

void ClientManager::ReturnLootInFlight()
{
    // Pickups fly under the row's parent and shots over the screen: both are under the top
    // of the interface the row is part of.
    engine::Object* top = m_clientContainer.Get();
    while (top && top->Parent())
        top = top->Parent();
    if (!top)
        return;
    // Both kinds are gathered before the first is put away, so the search does not walk a
    // hierarchy that is changing.
    std::vector<Loot*> pickups;
    top->GetComponentsInChildren(pickups);
    std::vector<Bullet*> shots;
    top->GetComponentsInChildren(shots);
    for (Loot* pickup : pickups)
        Land(*pickup);
    for (Bullet* shot : shots)
        Land(*shot);
}

engine::RoutineHandle ClientManager::RemoveAll()
{
    // Leaving the level ends what its clients were doing: a row being seated, a replacement,
    // an attack or a feeding under way.
    StopAllRoutines();
    for (const auto& client : m_currentClients)
        if (Client* seated = client.Get())
            seated->StopAllRoutines();
    // Started after the stop above, which would otherwise end this routine as well.
    return StartRoutine(RemoveAllCoroutine());
}

engine::Routine ClientManager::RemoveAllCoroutine()
{
    // The clients all leave together; the wait comes once, after the last has been told to go.
    for (const auto& client : m_currentClients)
        if (Client* seated = client.Get()) {
            seated->RemoveShape();
            seated->RemoveCountdown();
            seated->Disappear();
        }
    co_await engine::WaitSeconds{0.2f};
}

std::shared_ptr<const ClientData> ClientManager::ChooseClient()
{
    // The forced order repeats from the start: with 3 clients the indexes run 0, 1, 2, 0. The
    // empty test has to come first because the remainder by a count of 0 is undefined.
    if (m_forcedClientOrder) {
        if (m_currentClientDatas.empty()) {
            engine::Log::Error("ClientManager: NO CLIENT FOUND");
            return nullptr;
        }
        const auto count = static_cast<std::int32_t>(m_currentClientDatas.size());
        return m_currentClientDatas[static_cast<std::size_t>(m_currentForcedClientIndex++ % count)];
    }
    // The weighted choice draws even when there is no candidate to choose.
    const float draw = engine::Random::Game().Range(0.0f, m_accumulatedWeight);
    float sum = 0;
    // The first candidate whose running sum reaches the draw is taken. With rates 5, 3 and 2, a
    // draw of 6 passes the first sum of 5 and stops at 8, the second candidate.
    for (const auto& candidate : m_currentClientDatas) {
        sum += candidate->AppearanceRate;
        if (sum >= draw)
            return candidate;
    }
    engine::Log::Error("ClientManager: NO CLIENT FOUND");
    return nullptr;
}

std::shared_ptr<const ClientData> ClientManager::TutorialClient(const ClientData& chosen)
{
    // Catalog records are shared and constant, so the changes go into a private copy; its id stays
    // the same, and the encounter is recorded under the catalog client.
    auto copy = std::make_shared<ClientData>(chosen);
    copy->Hunger = 4;
    copy->DiamondDropRate = 0;
    copy->Effects.clear();
    // The index counts from 0 at each Setup, so this is the second client of the row. It alone
    // gets an attack and a card rate of 1; those before and after it have no attack and a card
    // rate of 0.
    if (m_tutoClientIndex == 1) {
        copy->Hunger = 8;
        // Rocks alone, whatever the record lists: the tutorial's steps wait for this very attack.
        if (auto attack = ClientEffect::GetEffect("ObstacleAllButOne", "rock"))
            copy->Effects.push_back(std::move(attack));
        copy->Description = ClientData::DescribeAttacks({ClientEffect::GetDescription("ObstacleAllButOne")});
        copy->AttackCountdown = 9;
        copy->InitialAttackCountdown = 3;
        copy->CardDropRate = 1;
    } else {
        copy->CardDropRate = 0;
    }
    ++m_tutoClientIndex;
    return copy;
}

Client* ClientManager::CreateClient(bool waitOnFirstTurn, bool createCell)
{
    // The slot has to exist before Seat looks for an empty one. An older empty slot still comes
    // first, since the new one joins at the end.
    if (createCell)
        CreateCell();
    std::shared_ptr<const ClientData> chosen = ChooseClient();
    if (!chosen)
        return nullptr;
    // The adjustment follows the choice, so the tutorial uses up the forced order just as normal
    // play does.
    if (InTutorial())
        chosen = TutorialClient(*chosen);
    return Seat("client", chosen, waitOnFirstTurn, false);
}

Client* ClientManager::CreateBoss(bool waitOnFirstTurn, bool createCell)
{
    if (createCell)
        CreateCell();
    const LevelManager* levels = LevelManager::Instance();
    const std::shared_ptr<const LevelData> level = levels ? levels->CurrentLevel() : nullptr;
    if (!level || level->Bosses.empty())
        return nullptr;
    // A boss is drawn evenly from the level's list and touches neither the forced order nor the
    // tutorial counter.
    return Seat("boss", ListUtils::Random(level->Bosses), waitOnFirstTurn, true);
}

Client* ClientManager::Seat(std::string_view poolId, const std::shared_ptr<const ClientData>& data,
                            bool waitOnFirstTurn, bool isBoss)
{
    // Slots whose object is gone are passed over.
    const auto free = std::find_if(m_cells.begin(), m_cells.end(),
                                   [](const auto& cell) { return cell && cell->IsEmpty(); });
    Pool* pool = Pool::Instance();
    // The pool is asked only once a free slot is found, so no client is taken out without a place
    // to sit.
    auto* client = pool && free != m_cells.end() ? dynamic_cast<Client*>(pool->GetObject(poolId)) : nullptr;
    if (!client)
        return nullptr;
    (*free)->SetClient(*client, false);
    client->Setup(data, waitOnFirstTurn, isBoss);
    // Bosses get the hard kind of request in every level, the others only in hard mode.
    // ChangeRequestsAll follows the same rule.
    client->CreateShape(isBoss || IsHard());
    m_currentClients.emplace_back(client);
    // The encounter is counted at seating, fed or not, and it is what GetCompletion reads. Without
    // player data the client is still seated.
    if (PlayerCollection* collection = PlayerData::Part<PlayerCollection>())
        collection->EncounterClient(data->Id);
    return client;
}

engine::RoutineHandle ClientManager::ReplaceClient(Client& client)
{
    // The routine runs on the manager, not on the client, which goes back to the pool halfway
    // through.
    return StartRoutine(ReplaceClientCoroutine(&client));
}

engine::Routine ClientManager::ReplaceClientCoroutine(engine::Weak<Client> client)
{
    // The slot is kept. From A, B, C, removing B moves C up to give A, C and an empty slot, and
    // the newcomer D takes it.
    co_await RemoveClientCoroutine(client, false);
    CreateClient(true, false);
}

engine::Routine ClientManager::RemoveClientCoroutine(engine::Weak<Client> client, bool removeCell)
{
    engine::Weak<ClientContainerCell> slot;
    if (Client* leaving = client.Get()) {
        // The slot is known only through the client's parent, so it is looked up before the client
        // is detached and pooled.
        if (engine::Object* parent = leaving->GetObject().Parent())
            slot = parent->GetComponent<ClientContainerCell>();
        if (ClientContainerCell* cell = slot.Get())
            cell->RemoveClient();
        // Taken off the list before pooling, so the list never names a client that may already be
        // in use elsewhere.
        std::erase(m_currentClients, client);
        GiveBack(*leaving);
    }
    if (removeCell) {
        engine::Object* container = m_clientContainer.Get();
        engine::Object* above = container ? container->Parent() : nullptr;
        // The remaining clients are lifted out of their slots to the row's parent, so they do not
        // shift along when the row closes up over the removed slot.
        for (const auto& remaining : m_currentClients)
            if (Client* seated = remaining.Get(); seated && above)
                seated->GetObject().SetParent(above, true);
        if (ClientContainerCell* cell = slot.Get()) {
            std::erase(m_cells, slot);
            GiveBack(*cell);
        }
        // One frame lets the row lay out the remaining slots before the clients are put back into
        // them.
        co_await engine::NextFrame{};
    }
    RepositionClients();
}

void ClientManager::RepositionClients()
{
    // Dead references go first, since one left in the middle would shift the match between clients
    // and slots.
    std::erase_if(m_currentClients, [](const auto& client) { return !client; });
    for (std::size_t i = 0; i < m_cells.size(); ++i) {
        ClientContainerCell* cell = m_cells[i].Get();
        if (!cell)
            continue;
        if (i < m_currentClients.size())
            cell->SetClient(*m_currentClients[i], true);
        else
            cell->RemoveClient();
    }
}

std::vector<std::shared_ptr<const IngredientData>> ClientManager::GetRequestIngredients() const
{
    std::vector<std::shared_ptr<const IngredientData>> ingredients;
    for (const auto& client : m_currentClients) {
        const Shape* request = client ? client->Request() : nullptr;
        if (!request)
            continue;
        for (const auto& column : request->Cells())
            for (const ShapeCell* cell : column) {
                const Ingredient* ingredient = cell ? cell->GetIngredient() : nullptr;
                if (!ingredient || !ingredient->Data())
                    continue;
                // Compared by id, so two records with the same id count as one ingredient. The
                // first one met is kept.
                const bool known =
                    std::any_of(ingredients.begin(), ingredients.end(),
                                [&](const auto& listed) { return listed->Id == ingredient->Data()->Id; });
                if (!known)
                    ingredients.push_back(ingredient->Data());
            }
    }
    return ingredients;
}

void ClientManager::ReduceCooldownAll(const Client* exception)
{
    // The limit of 2 keeps the hurry from bringing a countdown to 0: a 2 becomes 1, and a 1 stays
    // as it is. A null exception spares nobody.
    for (const auto& client : m_currentClients)
        if (Client* other = client.Get(); other && other != exception && other->AttackCountdown() >= 2)
            other->ReduceCooldown(1, true);
}

void ClientManager::IncreaseCooldownAll()
{
    for (const auto& client : m_currentClients)
        if (Client* seated = client.Get())
            seated->IncreaseCooldown(1);
}

void ClientManager::ResetCooldownAll()
{
    for (const auto& client : m_currentClients)
        if (Client* seated = client.Get())
            seated->ResetCooldown();
}

void ClientManager::ChangeRequestsAll(const Client* currentClient)
{
    // The current client keeps its request; with null everyone changes.
    for (const auto& client : m_currentClients)
        if (Client* other = client.Get(); other && other != currentClient)
            other->CreateShape(IsHard() || other->IsBoss());
}

float ClientManager::GetCompletion() const
{
    const PlayerCollection* collection = PlayerData::Part<PlayerCollection>();
    if (m_clientDatas.empty() || !collection)
        return 0;
    // Each client is worth two equal shares. With 4 clients a share is 0.125, so 3 met and 1 card
    // owned give 0.5. The empty catalog is turned away above because of this division.
    const float share = 0.5f / static_cast<float>(m_clientDatas.size());
    float completion = 0;
    for (const auto& client : m_clientDatas) {
        if (collection->GetEncounter(client->Id) > 0)
            completion += share;
        if (collection->HasClientCard(client->Id))
            completion += share;
    }
    return completion;
}

} // namespace morsel
