#include "bot/Campaign.h"
#include "commands/Commands.h"
#include "driver/Logbook.h"
#include "driver/Session.h"
#include "driver/Sight.h"
#include "engine/assets/AssetLoader.h"
#include "foundation/content/LevelData.h"
#include "foundation/content/WorldData.h"
#include "foundation/presentation/UIManager.h"
#include "play/LevelManager.h"
#include "progress/PlayerData.h"
#include "progress/PlayerInfo.h"
#include "progress/PlayerMenu.h"
#include "progress/PlayerTutorial.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <fmt/format.h>
#include <iostream>
#include <nlohmann/json.hpp>

namespace playtest {
namespace {

using Clock = std::chrono::steady_clock;

// The time this thread has spent working: unlike the wall clock, it leaves out the time the
// system gave to other programs, which on a busy machine hides what a frame costs.
double WorkMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

double Milliseconds(Clock::duration span)
{
    return std::chrono::duration<double, std::milli>(span).count();
}

double Percentile(std::vector<double> values, double share)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const auto index = static_cast<std::size_t>(share * static_cast<double>(values.size() - 1));
    return values[index];
}

// The busiest level the starting menu can cook: the most clients at the table, then to feed.
std::shared_ptr<const morsel::LevelData> BusiestLevel()
{
    const auto* menu = morsel::PlayerData::Part<morsel::PlayerMenu>();
    std::shared_ptr<const morsel::LevelData> busiest;
    for (const auto& world : morsel::LevelManager::Instance()->Worlds())
        for (const auto& level : world->Levels) {
            if (menu->HasAllNeededIngredients(*level) &&
                (!busiest || std::pair(level->VisibleClients, level->ClientsToSatisfy) >
                                 std::pair(busiest->VisibleClients, busiest->ClientsToSatisfy)))
                busiest = level;
        }
    return busiest;
}

struct Run
{
    std::vector<double> update;
    std::vector<double> updateWork;
    std::vector<double> frame;
    double updateMax = 0;
    int drawCallsMax = 0;
    int frames = 0;
    double realSeconds = 0;
    bool failed = false;
};

// A player past the lessons, with both larger boards, plays the level for a while.
Run Play(const Common& common, bool draw)
{
    Run run;
    Session session(common.assets, {.width = 540, .height = 960, .safeArea = {0, 0, 540, 960}}, common.seed);
    session.scene.System<engine::AssetLoader>().SetSynchronous(true);
    // The boot and home are drawn, uncounted, as a player sees them before the level: what the
    // game does ahead while the loading screen stands is done ahead here too.
    if (draw)
        session.host.SetFrameHooks({.begin = {}, .advanced = [&session] { session.host.Draw(); }});
    if (!session.BootGame()) {
        run.failed = true;
        return run;
    }
    auto* tutorial = morsel::PlayerData::Part<morsel::PlayerTutorial>();
    while (tutorial->CurrentPhase() < 3)
        tutorial->NextPhase();
    auto& upgrades = morsel::PlayerData::Part<morsel::PlayerInfo>()->Upgrades();
    upgrades.insert(upgrades.end(), {morsel::UpgradeType::GRID1, morsel::UpgradeType::GRID2,
                                     morsel::UpgradeType::CRYSTAL_BALL});
    session.RunPastBoot();
    const auto level = BusiestLevel();
    if (!level) {
        run.failed = true;
        return run;
    }
    morsel::UIManager::Instance()->OpenView("game", level);

    Clock::time_point begun;
    double workBegun = 0;
    session.host.SetFrameHooks({
        .begin =
            [&] {
                begun = Clock::now();
                workBegun = WorkMilliseconds();
                ++run.frames;
            },
        .advanced =
            [&] {
                run.updateMax = std::max(run.updateMax, Milliseconds(Clock::now() - begun));
                if (!draw)
                    return;
                run.update.push_back(Milliseconds(Clock::now() - begun));
                run.updateWork.push_back(WorkMilliseconds() - workBegun);
                session.host.Draw();
                run.frame.push_back(Milliseconds(Clock::now() - begun));
                run.drawCallsMax = std::max(run.drawCallsMax, session.host.DrawCalls());
            },
    });
    // The real time runs over the same frames as the count, the level's opening among them.
    const auto started = Clock::now();
    Campaign player(session, {.seed = common.seed});
    session.RunUntil([] { return LookAtTray().size() == 3; }, 10);
    if (LookAtBoard().side != 6) {
        run.failed = true;
        return run;
    }
    constexpr int kFrames = 3600;
    while (run.frames < kFrames && !IsShown("success") && !IsShown("fail")) {
        if (!player.Act())
            session.Run(0.25f);
    }
    run.realSeconds = std::chrono::duration<double>(Clock::now() - started).count();
    session.host.SetFrameHooks({});
    return run;
}

} // namespace

int RunBench(const Common& common)
{
    Logbook log(common.verbose);
    const Run drawn = Play(common, true);
    const Run headless = Play(common, false);
    if (drawn.failed || headless.failed || drawn.frame.empty()) {
        std::cout << fmt::format(
            "the bench level could not be played (drawing: {})\nreplay: playtest bench --seed {}\n",
            drawn.frame.empty() ? "no GPU context" : "fine", common.seed);
        return 1;
    }
    const double gameSeconds = headless.frames * engine::VirtualHost::kFrame;
    nlohmann::json result{
        {"update_p99_ms", Percentile(drawn.update, 0.99)},
        {"update_work_p99_ms", Percentile(drawn.updateWork, 0.99)},
        {"update_max_ms", headless.updateMax},
        {"frame_p99_ms", Percentile(drawn.frame, 0.99)},
        {"frame_max_ms", std::ranges::max(drawn.frame)},
        {"draw_calls_max", drawn.drawCallsMax},
        {"headless_speedup", headless.realSeconds > 0 ? gameSeconds / headless.realSeconds : 0},
    };
    std::cout << fmt::format("{} frames drawn, {} played headless\n", drawn.frames, headless.frames);
    std::cout << result.dump() << "\n";
    return 0;
}

} // namespace playtest
