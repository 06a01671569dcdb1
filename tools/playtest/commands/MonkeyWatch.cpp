#include "commands/MonkeyWatch.h"

#include "driver/Sight.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "foundation/content/CurrencyTypeUtils.h"
#include "foundation/utils/Pool.h"
#include "play/CrystalBall.h"
#include "play/LevelManager.h"
#include "play/Shape.h"
#include "progress/PlayerCurrency.h"
#include "progress/PlayerData.h"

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

std::string GrowthWatch::Sample(const engine::Scene& scene)
{
    const morsel::Pool* pool = morsel::Pool::Instance();
    if (!pool)
        return {};
    const std::string sight = VisibleViews();
    for (const auto& [what, count] : {std::pair{"objects", scene.ObjectCount()},
                                      std::pair{"idle pooled copies", pool->GetObject().ChildCount()}}) {
        std::vector<std::size_t>& counts = m_counts[fmt::format("{} on {}", what, sight)];
        counts.push_back(count);
        if (counts.size() <= kRisesInARow)
            continue;
        bool rising = true;
        for (std::size_t i = counts.size() - kRisesInARow; i < counts.size(); ++i)
            rising = rising && counts[i] > counts[i - 1];
        if (rising)
            return fmt::format("{} on {} keep growing: {} at rest, {} rises in a row", what, sight, count,
                               kRisesInARow);
    }
    return {};
}

} // namespace playtest
