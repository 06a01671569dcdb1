// The turn of a level, played after every placed piece and every use of the bin.

#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "foundation/presentation/HapticManager.h"
#include "foundation/presentation/ParticleManager.h"
#include "foundation/presentation/UIManager.h"
#include "play/Client.h"
#include "play/ClientManager.h"
#include "play/Grid.h"
#include "play/GridCell.h"
#include "play/Ingredient.h"
#include "play/LevelManager.h"
#include "play/ShapeCell.h"
#include "screens/GameView.h"

#include <algorithm>

namespace morsel {

void LevelManager::UseTurn()
{
    StartRoutine(UseTurnCoroutine());
}

engine::Routine LevelManager::UseTurnCoroutine()
{
    m_canPlay = false;
    Grid::Instance()->SetCanShuffle(true);
    ReduceTurn(false);
    co_await CheckForMatchingShapesCoroutine();

    CountDownExpiringIngredients();
    co_await engine::WaitSeconds{0.2f};

    co_await ClientPhaseCoroutine();
    co_await CheckForMatchingShapesCoroutine();

    if (m_clientsLeft <= 0 && m_hasBoss)
        co_await BossEntranceCoroutine();

    // Feeding the last client with the last turn wins.
    if (m_clientsLeft <= 0 && m_bossLeft <= 0) {
        co_await engine::WaitSeconds{1};
        CompleteLevel();
    } else if (m_turnsLeft <= 0) {
        co_await engine::WaitSeconds{1};
        FailLevel();
    }
    // Also after the end: the results open over the board, and turns the continue offer
    // gives are played on it.
    m_canPlay = true;
}

void LevelManager::CountDownExpiringIngredients()
{
    Grid& grid = *Grid::Instance();
    for (int x = 0; x < grid.Width(); ++x)
        for (int y = 0; y < grid.Height(); ++y) {
            GridCell* cell = grid.Cell(x, y);
            if (!cell || cell->IsEmpty() || !cell->GetIngredient()->CanExpire())
                continue;
            Ingredient& ingredient = *cell->GetIngredient();
            ingredient.UseTurn();
            if (!ingredient.IsExpired())
                continue;
            if (cell->IsObstacle())
                ParticleManager::Instance()->CreateParticle("obstacle_clear", cell->GetObject(), {}, true);
            cell->RemoveIngredient(0);
        }
}

engine::Routine LevelManager::ClientPhaseCoroutine()
{
    // A copy: replacements change the row while it is walked, and newcomers wait for the
    // next turn.
    const std::vector<engine::Weak<Client>> clients = ClientManager::Instance()->CurrentClients();
    for (const engine::Weak<Client>& client : clients) {
        if (!client)
            continue;
        co_await Track(client->UseTurn());
        if (!client || !client->RanAway())
            continue;
        // A boss never leaves the table unfed, or the level could not be won.
        if (client->IsBoss()) {
            client->SetRanAway(false);
            continue;
        }
        if (engine::ParticleSystem* poof = ParticleManager::Instance()->CreateParticle(
                "client_poof", client->AttackCell()->GetObject(), {}, true))
            MoveAboveClientRow(*client, poof->GetObject());
        co_await Track(ClientManager::Instance()->ReplaceClient(*client));
        co_await engine::WaitSeconds{0.5f};
    }
}

engine::Routine LevelManager::BossEntranceCoroutine()
{
    m_hasBoss = false;
    co_await engine::WaitSeconds{1};

    auto* view = dynamic_cast<GameView*>(UIManager::Instance()->GetView("game"));
    if (view)
        co_await Track(view->ShowBossAlert());
    ClientManager::Instance()->CreateBoss(true, true);

    if (view) {
        engine::RectTransform& screen = view->Rect();
        m_shakenScreen = &view->GetObject();
        screen.SetLocalScale(glm::vec3(1.1f));
        m_screenShake = &engine::Tweens::ShakeAnchorPos(
            screen, 0.5f, glm::vec2(100),
            {.vibrato = 50, .randomness = 90, .snapping = false, .fadeOut = true});
    }
    HapticManager::Instance()->HapticLightImpact();
    co_await engine::WaitSeconds{0.5f};

    if (engine::Object* screen = m_shakenScreen.Get())
        screen->Rect().SetLocalScale(glm::vec3(1));
    m_shakenScreen = {};
    co_await engine::WaitSeconds{0.5f};

    // The boss's request may already lie on the board.
    co_await CheckForMatchingShapesCoroutine();
}

void LevelManager::MoveAboveClientRow(const Client& client, engine::Object& object)
{
    // The client sits in a slot of the row; the row's parent outlives both.
    engine::Object* slot = client.GetObject().Parent();
    engine::Object* row = slot ? slot->Parent() : nullptr;
    if (row && row->Parent())
        object.SetParent(row->Parent(), true);
}

engine::RoutineHandle LevelManager::Track(engine::RoutineHandle routine)
{
    std::erase_if(m_started,
                  [](const engine::RoutineHandle& started) { return !started || started->IsDone(); });
    m_started.push_back(routine);
    return routine;
}

void LevelManager::EndLevel()
{
    StopAllRoutines();
    for (const engine::RoutineHandle& started : m_started)
        if (started && !started->IsDone())
            if (engine::Component* owner = started->Owner())
                owner->StopRoutine(started);
    m_started.clear();
    if (engine::Tween* shake = m_screenShake.Get())
        shake->Kill(true);
    m_screenShake = {};
    if (engine::Object* screen = m_shakenScreen.Get())
        screen->Rect().SetLocalScale(glm::vec3(1));
    m_shakenScreen = {};
    m_canPlay = false;
    m_isDragging = false;
}

} // namespace morsel
