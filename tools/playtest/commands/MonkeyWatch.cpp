#include "commands/MonkeyWatch.h"

#include "bot/Cook.h"
#include "driver/Sight.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "foundation/content/CurrencyTypeUtils.h"
#include "foundation/content/LevelData.h"
#include "foundation/presentation/UIManager.h"
#include "foundation/utils/Pool.h"
#include "play/BottomContainer.h"
#include "play/Client.h"
#include "play/ClientManager.h"
#include "play/CrystalBall.h"
#include "play/Grid.h"
#include "play/GridCell.h"
#include "play/Ingredient.h"
#include "play/LevelManager.h"
#include "play/Shape.h"
#include "progress/PlayerCurrency.h"
#include "progress/PlayerData.h"

#include <algorithm>
#include <fmt/format.h>

namespace playtest {
namespace {

std::size_t ShownPreviews()
{
    const morsel::CrystalBall* ball = morsel::CrystalBall::Instance();
    if (!ball)
        return 0;
    std::vector<morsel::Shape*> shapes;
    ball->GetObject().GetComponentsInChildren(shapes);
    return shapes.size();
}

bool InLevel()
{
    return IsShown("game") && LookAtBoard().side > 0;
}

std::size_t CountObjects(const engine::Object& root)
{
    std::size_t count = 1;
    root.ForEachChild([&count](const engine::Object& child) { count += CountObjects(child); });
    return count;
}

// The objects that show the level's state: the ingredients on the board, the pieces in the tray
// and the preview, the seated clients with their requests. How many there are follows the play,
// not how long the game has run.
std::size_t LevelStateObjects()
{
    std::size_t count = 0;
    if (const morsel::Grid* grid = morsel::Grid::Instance())
        for (int x = 0; x < grid->Width(); ++x)
            for (int y = 0; y < grid->Height(); ++y)
                if (const morsel::GridCell* cell = grid->Cell(x, y); cell && cell->GetIngredient())
                    count += CountObjects(cell->GetIngredient()->GetObject());
    if (const morsel::BottomContainer* tray = morsel::BottomContainer::Instance())
        for (const auto& shape : tray->Shapes())
            if (shape)
                count += CountObjects(shape->GetObject());
    if (const morsel::CrystalBall* ball = morsel::CrystalBall::Instance(); ball && ball->GetShape())
        count += CountObjects(ball->GetShape()->GetObject());
    if (const morsel::ClientManager* clients = morsel::ClientManager::Instance())
        for (const auto& client : clients->CurrentClients())
            if (client)
                count += CountObjects(client->GetObject());
    return count;
}

// What a count at rest is compared under: the views on show and, in a level, the level and its
// board, whose cells and client seats are objects of their own.
std::string RestKind()
{
    std::string kind = VisibleViews();
    const auto& level = morsel::LevelManager::Instance()->CurrentLevel();
    if (InLevel() && level)
        kind +=
            fmt::format(" in {}{} on a board of {}", level->Name,
                        morsel::LevelManager::Instance()->IsHardMode() ? " (hard)" : "", LookAtBoard().side);
    return kind;
}

} // namespace

std::string VisibleViews()
{
    static constexpr const char* kViews[] = {"game", "home", "level_selection", "world_selection", "missions",
                                             "shop", "menu"};
    std::string sight;
    for (const char* view : kViews)
        if (IsShown(view))
            sight += sight.empty() ? view : fmt::format(" and {}", view);
    return sight.empty() ? "elsewhere" : sight;
}

std::string BrokenInvariant()
{
    const auto* currency = morsel::PlayerData::Part<morsel::PlayerCurrency>();
    for (const auto type :
         {morsel::CurrencyType::COIN, morsel::CurrencyType::DIAMOND, morsel::CurrencyType::ENERGY})
        if (currency && currency->Get(type) < 0)
            return fmt::format("currency {} at {}", static_cast<int>(type), currency->Get(type));
    if (const std::size_t previews = ShownPreviews(); previews > 1)
        return fmt::format("{} previews of the next piece", previews);
    if (!InLevel())
        return {};
    const bool seated = !LookAtRequests().empty();
    if (seated) {
        const std::size_t pieces = LookAtTray().size();
        if (pieces != 3)
            return fmt::format("{} pieces in the tray at rest", pieces);
    }
    const morsel::LevelManager* level = morsel::LevelManager::Instance();
    // Between turns only: a turn may still be seating the boss after its alert.
    if (level && level->CanPlay() && !seated && level->ClientsLeft() > 0 && level->TurnsLeft() > 0)
        return fmt::format(
            "nobody seated with {} ordinary clients and {} boss left, the boss {}, {} turns left",
            level->OrdinaryClientsLeft(), level->BossLeft() ? 1 : 0,
            level->HasBoss() ? "still to come" : "come", level->TurnsLeft());
    return {};
}

std::string DeadEnd(engine::Scene& scene)
{
    const std::vector<engine::Button*> buttons = ReachableButtons(scene);
    const std::vector<SeenPiece> tray = LookAtTray();
    if (buttons.empty() && tray.empty())
        return fmt::format("a dead end on {}: no button and no piece within reach", VisibleViews());
    // The first-run lesson keeps its bin away on the step that teaches a refused drop, which is
    // then the way on; every level of a world shows the bin.
    const morsel::LevelManager* level = morsel::LevelManager::Instance();
    if (!InLevel() || !level || level->CurrentLevelIndex() < 0 || !level->CanPlay() ||
        level->TurnsLeft() <= 0 || LookAtRequests().empty())
        return {};
    // A popup over the level (the bin's confirmation, the settings) offers its own way on.
    const engine::Object& levelView = morsel::UIManager::Instance()->GetView("game")->GetObject();
    if (std::ranges::any_of(
            buttons, [&](const engine::Button* button) { return !button->GetObject().IsChildOf(levelView); }))
        return {};
    const bool binReachable = std::ranges::any_of(
        buttons, [](const engine::Button* button) { return button->GetObject().Name() == "BinButton"; });
    if (!binReachable && PlacesFor(LookAtBoard(), tray).empty())
        return fmt::format("a dead end in {}: no piece fits the board and the bin is out of reach",
                           level->CurrentLevel() ? level->CurrentLevel()->Name : "a level");
    return {};
}

std::string GrowthWatch::Sample(const engine::Scene& scene)
{
    const morsel::Pool* pool = morsel::Pool::Instance();
    if (!pool)
        return {};
    const std::string sight = RestKind();
    // The pool's idle copies are counted on their own; the level's state is left out, since a
    // fuller board or a bigger piece is no pile-up.
    const std::size_t pooled = CountObjects(pool->GetObject());
    const std::size_t others = scene.ObjectCount() - pooled - LevelStateObjects();
    for (const auto& [what, count] : {std::pair{"objects outside the pool and the play", others},
                                      std::pair{"idle pooled copies", pool->GetObject().ChildCount()}}) {
        const std::string kind = fmt::format("{} on {}", what, sight);
        // Every rest of the kind, restarts included: a count that each new start makes larger.
        std::vector<std::size_t>& counts = m_counts[kind];
        counts.push_back(count);
        bool rising = counts.size() > kRisesInARow;
        for (std::size_t i = counts.size() - 1; rising && i + kRisesInARow >= counts.size(); --i)
            rising = counts[i] > counts[i - 1];
        if (rising)
            return fmt::format("{} keep growing: {} at rest, {} rises in a row", kind, count, kRisesInARow);
    }
    // The objects at each rest against the last rest of its kind since the same start: the quits
    // empty the scene about as often as it rests, which would hide a pile-up from the rule above.
    const std::string kind = fmt::format("objects outside the pool and the play on {}", sight);
    std::size_t& rises = m_risesWithinStarts[kind];
    if (const auto last = m_lastThisStart.find(kind); last != m_lastThisStart.end())
        rises = others > last->second ? rises + 1 : 0;
    m_lastThisStart[kind] = others;
    if (rises >= kRisesInARow)
        return fmt::format("{} keep growing: {} at rest, {} rises in a row, each since the rest before it",
                           kind, others, kRisesInARow);
    return {};
}

} // namespace playtest
