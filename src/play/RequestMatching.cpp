// The request scan and the feeding of a client, the two routines that decide what a turn earns.

#include "engine/core/RectTransform.h"
#include "foundation/content/IngredientData.h"
#include "foundation/presentation/UIManager.h"
#include "foundation/utils/ListUtils.h"
#include "play/Client.h"
#include "play/ClientManager.h"
#include "play/Grid.h"
#include "play/GridCell.h"
#include "play/Ingredient.h"
#include "play/IngredientEffect.h"
#include "play/LevelManager.h"
#include "play/Shape.h"
#include "progress/PlayerCollection.h"
#include "progress/PlayerData.h"
#include "progress/PlayerMissions.h"
#include "progress/PlayerTutorial.h"

#include <algorithm>

namespace morsel {
namespace {

template <typename T> bool Contains(const std::vector<T>& list, const T& item)
{
    return std::find(list.begin(), list.end(), item) != list.end();
}

// The first client, in row order, whose request lies on the board from this cell on.
std::pair<Client*, std::vector<GridCell*>> FindRequestAt(Grid& grid, GridCell& cell)
{
    // Row order is also priority: when two requests fit from the same cell, the client earlier in
    // the row gets the ingredients.
    for (const engine::Weak<Client>& client : ClientManager::Instance()->CurrentClients()) {
        Shape* request = client ? client->Request() : nullptr;
        if (!request)
            continue;
        if (auto cells = grid.GetMatchingShape(*request, cell))
            return {client.Get(), std::move(*cells)};
    }
    return {nullptr, {}};
}

} // namespace

// Walks the board column by column and finishes feeding one match before looking at the next cell,
// so later cells are tested against the board and the requests as the earlier matches left them.
engine::Routine LevelManager::CheckForMatchingShapesCoroutine()
{
    // Cleared for each pass, so the recursion at the end stops after the first pass that brings no
    // new request.
    m_createdNewRequest = false;
    Grid& grid = *Grid::Instance();
    for (int x = 0; x < grid.Width(); ++x)
        for (int y = 0; y < grid.Height(); ++y) {
            GridCell* cell = grid.Cell(x, y);
            if (!cell || cell->IsEmpty())
                continue;
            auto [client, cells] = FindRequestAt(grid, *cell);
            if (!client)
                continue;

            // Scored first, because scoring reads the ingredients out of the cells that the loop
            // below sends off to the request.
            const float points = ScoreMatch(*client, cells);
            engine::RectTransform& request = client->Request()->Rect();
            for (GridCell* matched : cells) {
                matched->GlowIngredient();
                matched->MoveIngredientTo(request, true);
            }
            // The client may be gone once the wait is over, so from here on it is held weakly
            // instead of through the raw pointer.
            const engine::Weak<Client> fed(client);
            co_await engine::WaitSeconds{0.5f};
            co_await CompleteClientRequestCoroutine(fed, points);

            if (m_shouldCompleteRandomRequest) {
                co_await engine::WaitSeconds{0.3f};
                // Cleared before the extra completion, so that one raised flag pays for one extra
                // request.
                m_shouldCompleteRandomRequest = false;
                // Only live clients are gathered, which is why the pick can be used unchecked. The
                // client just fed may be drawn too if it is still seated.
                std::vector<engine::Weak<Client>> present;
                for (const engine::Weak<Client>& candidate : ClientManager::Instance()->CurrentClients())
                    if (candidate)
                        present.push_back(candidate);
                if (!present.empty()) {
                    const engine::Weak<Client> lucky = ListUtils::Random(present);
                    const Shape* luckyRequest = lucky->Request();
                    // The extra request earns one point per ingredient it shows, 3 for a request
                    // of three, without level bonuses or effects, since it does not pass through
                    // ScoreMatch. A client with no request gets 0 points.
                    co_await CompleteClientRequestCoroutine(
                        lucky, luckyRequest ? static_cast<float>(luckyRequest->GetIngredientCount()) : 0.0f);
                }
            }
            PlayerData::Part<PlayerMissions>()->Save();
        }
    // Each new request is looked for in a fresh scan, waited for by this one.
    if (m_createdNewRequest)
        co_await CheckForMatchingShapesCoroutine();
}

// Gives one point per ingredient plus, once per type, its level minus one. Two ingredients of one
// type at level 3 and one of another at level 1 give (1 + 2) + 1 + (1 + 0) = 5. Effects are
// applied to the client along the way.
float LevelManager::ScoreMatch(Client& client, const std::vector<GridCell*>& cells)
{
    float points = 0;
    // Both lists are members, so they must be emptied here or the last match would suppress this
    // one's bonuses and effects.
    m_appliedIngredientEffects.clear();
    m_appliedIngredientType.clear();
    const PlayerCollection& collection = *PlayerData::Part<PlayerCollection>();
    PlayerMissions& missions = *PlayerData::Part<PlayerMissions>();
    for (GridCell* cell : cells) {
        const Ingredient* ingredient = cell->GetIngredient();
        if (!ingredient)
            continue;
        const IngredientData& data = *ingredient->Data();
        points += 1;
        // The level bonus counts once per ingredient type of the match.
        if (!Contains(m_appliedIngredientType, data.Type)) {
            m_appliedIngredientType.push_back(data.Type);
            points += static_cast<float>(collection.GetIngredientLevel(data.Id) - 1);
        }
        // Counted for every cell, unlike the bonus: three of a type advance the missions three
        // times.
        missions.IncreaseIngredientProgression(data.Type);
        // Each ingredient's effect acts once per match, before the satiety grows.
        if (!Contains(m_appliedIngredientEffects, data.Id)) {
            if (data.Effect) {
                data.Effect->Apply(client);
                m_appliedIngredientEffects.push_back(data.Id);
                // New requests appear whether or not the effect's roll succeeded.
                if (data.EffectType == IngredientEffectType::CHANGE_REQUEST_ALL ||
                    data.EffectType == IngredientEffectType::EXTRA_REQUEST_COMPLETION)
                    m_createdNewRequest = true;
            }
        }
    }
    return points;
}

// Takes the weak handle by value, so the routine has its own copy across its waits. The client can
// vanish during any of them, hence the repeated checks before it is used again.
engine::Routine LevelManager::CompleteClientRequestCoroutine(engine::Weak<Client> client, float satietyPoints)
{
    if (!client)
        co_return;
    client->RemoveShape();
    co_await Track(client->IncreaseSatiety(satietyPoints));
    if (!client)
        co_return;
    // A client still hungry keeps its seat and gets a new request, which may already lie on the
    // board, so another scan is asked for. The counts of clients left stay as they are.
    if (!client->IsSatisfied()) {
        client->CreateShape(m_isHardMode || client->IsBoss());
        m_createdNewRequest = true;
        co_return;
    }

    // Never below zero, even with more clients seated than were to be fed.
    if (client->IsBoss())
        m_bossLeft = std::max(0, m_bossLeft - 1);
    else
        m_clientsLeft = std::max(0, m_clientsLeft - 1);

    PlayerTutorial& tutorial = *PlayerData::Part<PlayerTutorial>();
    // DropLoot stands first in the condition because it must run for every satisfied client;
    // behind the tutorial checks it would be skipped outside that step.
    if (client->DropLoot() && tutorial.CurrentPhase() == 0 && tutorial.CurrentStepIndex() == 9) {
        co_await engine::WaitSeconds{1};
        if (tutorial.NextStep())
            UIManager::Instance()->OpenViewAdditive("tutorial");
        if (!client)
            co_return;
    }
    PlayerData::Part<PlayerMissions>()->IncreaseClientProgression(client->Attacked(), client->IsBoss());

    // The count was lowered above, so this compares the clients still to be fed after this one.
    if (ShouldReplace(*client)) {
        // Not awaited: the newcomer arrives while the scan goes on after a short pause. Tracking
        // it lets EndLevel stop it if the level ends meanwhile.
        Track(ClientManager::Instance()->ReplaceClient(*client));
        m_createdNewRequest = true;
        co_await engine::WaitSeconds{0.2f};
    } else {
        co_await ClientManager::Instance()->RemoveClientCoroutine(client, true);
    }
    // Reached only after a satisfied client has been replaced or removed; the early returns above
    // skip both the tutorial step and the notice.
    AdvanceTutorialAt(3);
    m_onClientsChanged.Raise(false);
}

bool LevelManager::ShouldReplace(const Client& fed) const
{
    // A newcomer is seated while the ordinary clients to feed outnumber those staying at the
    // table; with the boss seated too, the friends it called still get their seats.
    const auto& clients = ClientManager::Instance()->CurrentClients();
    // The fed client may still be in the row, so it is left out by address, along with expired
    // handles and the boss. With two others staying, 3 clients left to feed bring a newcomer (3 >
    // 2), while 2 left do not.
    const auto staying =
        std::count_if(clients.begin(), clients.end(), [&fed](const engine::Weak<Client>& other) {
            return other && other.Get() != &fed && !other->IsBoss();
        });
    return m_clientsLeft > staying;
}

void LevelManager::AdvanceTutorialAt(std::int32_t step)
{
    PlayerTutorial& tutorial = *PlayerData::Part<PlayerTutorial>();
    // NextStep comes last, so the tutorial moves on only from the expected step of phase 0.
    if (tutorial.CurrentPhase() == 0 && tutorial.CurrentStepIndex() == step && tutorial.NextStep())
        UIManager::Instance()->OpenViewAdditive("tutorial");
}

} // namespace morsel
