#include "bot/Campaign.h"
#include "commands/Commands.h"
#include "driver/Logbook.h"
#include "driver/Session.h"
#include "driver/Sight.h"
#include "engine/assets/AssetLoader.h"
#include "foundation/content/CurrencyTypeUtils.h"
#include "foundation/presentation/UIManager.h"
#include "play/Grid.h"
#include "play/GridCell.h"
#include "play/Shape.h"
#include "progress/PlayerCurrency.h"
#include "progress/PlayerData.h"

#include <chrono>
#include <fmt/format.h>
#include <iostream>
#include <random>

namespace playtest {
namespace {

constexpr engine::ScreenInfo kScreens[] = {
    {},
    {.width = 720, .height = 1280, .safeArea = {0, 0, 720, 1280}},
    {.width = 1080, .height = 2520, .safeArea = {0, 90, 1080, 2310}},
};

// What must hold whenever the game has settled: a broken one is described.
std::string BrokenInvariant()
{
    const auto* currency = morsel::PlayerData::Part<morsel::PlayerCurrency>();
    for (const auto type :
         {morsel::CurrencyType::COIN, morsel::CurrencyType::DIAMOND, morsel::CurrencyType::ENERGY})
        if (currency && currency->Get(type) < 0)
            return fmt::format("currency {} at {}", static_cast<int>(type), currency->Get(type));
    if (IsShown("game") && LookAtBoard().side > 0 && !LookAtRequests().empty()) {
        const std::size_t pieces = LookAtTray().size();
        if (pieces != 3)
            return fmt::format("{} pieces in the tray at rest", pieces);
    }
    return {};
}

} // namespace

int RunMonkey(const Common& common, int touches)
{
    Logbook log(common.verbose);
    Session session(common.assets, {}, common.seed);
    session.scene.System<engine::AssetLoader>().SetSynchronous(true);
    if (!session.BootGame()) {
        std::cout << "the game did not boot\n";
        return 1;
    }
    session.RunPastBoot();
    std::mt19937 random(static_cast<std::mt19937::result_type>(common.seed));
    auto chance = [&](int percent) { return std::uniform_int_distribution<int>(0, 99)(random) < percent; };
    auto anywhere = [&] {
        const engine::ScreenInfo& screen = session.host.Screen();
        return glm::vec2(std::uniform_real_distribution<float>(0, static_cast<float>(screen.width))(random),
                         std::uniform_real_distribution<float>(0, static_cast<float>(screen.height))(random));
    };
    // Half the time the monkey plays like a player, which takes it past the lessons and levels.
    Campaign player(session, {.seed = common.seed});
    std::string failure;
    int touch = 0;
    for (; touch < touches && failure.empty() && !session.scene.IsQuitRequested(); ++touch) {
        const int kind = std::uniform_int_distribution<int>(0, 99)(random);
        if (kind < 50) {
            if (!player.Act())
                session.Run(0.25f);
        } else if (kind < 75) {
            session.host.Tap(anywhere());
        } else if (kind < 88) {
            session.host.Drag(anywhere(), anywhere(), std::uniform_int_distribution<int>(2, 20)(random));
        } else if (kind < 91) {
            session.host.Type("Chef Monkey");
            session.host.Frame();
        } else if (kind < 94) {
            session.host.SetFocus(false);
            session.host.Frame();
            if (chance(50))
                session.services.Clock().Advance(
                    std::chrono::minutes(std::uniform_int_distribution<int>(1, 600)(random)));
            session.host.SetFocus(true);
            session.host.Frame();
        } else if (kind < 97) {
            session.host.SetScreen(
                kScreens[std::uniform_int_distribution<std::size_t>(0, std::size(kScreens) - 1)(random)]);
            session.host.Frame();
        } else {
            // A rest: everything settles, then the invariants are read.
            session.Run(4.0f);
            failure = BrokenInvariant();
        }
        if (failure.empty() && !log.Troubles().empty())
            failure = log.Troubles().front();
    }
    if (failure.empty()) {
        std::cout << fmt::format("{} touches, nothing broke\n", touch);
        return 0;
    }
    std::cout << fmt::format("failed after {} touches: {}\nreplay: playtest monkey --seed {} --touches {}\n",
                             touch, failure, common.seed, touch);
    return 1;
}

} // namespace playtest
