/*
 * Plays seeded random actions on a throwaway store, one per pass, until the count is reached or
 * something fails. Each action adds a line to a short history; rests run the settled-state checks,
 * and the log is looked at after every action. A restart replaces the session but keeps the
 * store's file and the clock's time, so the player built on the session is rebuilt with it. The
 * failure string steers it all: play goes on while it is empty, and its text ends in the report.
 */
#include "bot/Campaign.h"
#include "commands/Commands.h"
#include "commands/MonkeyWatch.h"
#include "commands/StoredStart.h"
#include "driver/Logbook.h"
#include "driver/Session.h"

#include <chrono>
#include <deque>
#include <filesystem>
#include <fmt/format.h>
#include <iostream>
#include <memory>
#include <optional>
#include <random>
#include <unistd.h>

namespace playtest {
namespace {

constexpr engine::ScreenInfo kScreens[] = {
    {},
    {.width = 720, .height = 1280, .safeArea = {0, 0, 720, 1280}},
    {.width = 1080, .height = 2520, .safeArea = {0, 90, 1080, 2310}},
};

// A folder of its own for the store the runs share, gone with the run.
class StoreFolder
{
public:
    // The process id keeps two runs of the same seed apart when they go on at once.
    explicit StoreFolder(std::uint64_t seed)
        : m_path(std::filesystem::temp_directory_path() / fmt::format("morsel-monkey-{}-{}", getpid(), seed))
    {
        std::filesystem::create_directories(m_path);
    }
    ~StoreFolder()
    {
        // With an error code a failed removal does not throw; an exception leaving a destructor
        // would end the process.
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    // A copy's destructor would delete the folder under the one still using it.
    StoreFolder(const StoreFolder&) = delete;
    StoreFolder& operator=(const StoreFolder&) = delete;

    std::filesystem::path File() const { return m_path / "preferences.db"; }

private:
    std::filesystem::path m_path;
};

} // namespace

int RunMonkey(const Common& common, int touches, int fromWorlds)
{
    Logbook log(common.verbose);
    // Declared before the session and so destroyed after it, which keeps the folder there as long
    // as a session uses its file.
    const StoreFolder folder(common.seed);
    std::string failure;
    std::unique_ptr<Session> session = StartOnStore(common, folder.File(), std::nullopt, failure);
    if (session && fromWorlds > 0) {
        // The advanced save: the campaign's player on the same seed, that far.
        Campaign road(*session, {.seed = common.seed, .worlds = fromWorlds});
        if (!road.Play())
            failure = "the save was not reached: " + road.Failure();
        const engine::LocalTime now = Quit(session);
        if (failure.empty())
            session = StartOnStore(common, folder.File(), now, failure);
    }
    // The loop's own choices all draw from this one generator, so an added or dropped draw changes
    // the later actions of a seed.
    std::mt19937 random(static_cast<std::mt19937::result_type>(common.seed));
    auto number = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    auto anywhere = [&] {
        // Read at each call, as restarts swap the session and a new screen size changes the range.
        const engine::ScreenInfo& screen = session->host.Screen();
        return glm::vec2(std::uniform_real_distribution<float>(0, static_cast<float>(screen.width))(random),
                         std::uniform_real_distribution<float>(0, static_cast<float>(screen.height))(random));
    };
    // Half the time the monkey plays like a player, which takes it past the lessons and levels.
    auto player =
        session ? std::make_unique<Campaign>(*session, Campaign::Options{.seed = common.seed}) : nullptr;
    GrowthWatch growth;
    // The last actions, told with a failure.
    constexpr std::size_t kRecent = 12;
    std::deque<std::string> recent;
    int touch = 0;
    int restarts = 0;
    for (; session && touch < touches && failure.empty(); ++touch) {
        // The game ends itself only when it cannot go on.
        if (session->scene.IsQuitRequested()) {
            failure = "the game quit by itself";
            break;
        }
        const int kind = number(0, 99);
        // Taken before the action, so its line names the screen it was done on, not the one it led
        // to.
        const std::string sight = VisibleViews();
        auto did = [&](std::string what) {
            recent.push_back(fmt::format("{}: {} on {}", touch, what, sight));
        };
        // Trimmed before this pass adds its line, so the list levels off at 13: twelve earlier
        // actions and the current one.
        if (recent.size() > kRecent)
            recent.pop_front();
        // The bounds are cumulative: 50 to 73 is a tap, 24 in 100, and 74 to 86 a drag, 13 in 100.
        if (kind < 50) {
            did("the player's move");
            if (!player->Act())
                session->Run(0.25f);
        } else if (kind < 74) {
            const glm::vec2 at = anywhere();
            did(fmt::format("tap at {:.0f},{:.0f}", at.x, at.y));
            session->host.Tap(at);
        } else if (kind < 87) {
            const glm::vec2 from = anywhere();
            const glm::vec2 to = anywhere();
            did(fmt::format("drag from {:.0f},{:.0f} to {:.0f},{:.0f}", from.x, from.y, to.x, to.y));
            session->host.Drag(from, to, number(2, 20));
        } else if (kind < 90) {
            did("typing");
            session->host.Type("Chef Monkey");
            session->host.Frame();
        } else if (kind < 93) {
            did("focus lost and back");
            session->host.SetFocus(false);
            session->host.Frame();
            // Half the time 1 to 600 minutes pass while the focus is away, so the game meets the
            // jump on its return.
            if (number(0, 1) == 0)
                session->services.Clock().Advance(std::chrono::minutes(number(1, 600)));
            session->host.SetFocus(true);
            session->host.Frame();
        } else if (kind < 96) {
            did("new screen size");
            session->host.SetScreen(kScreens[static_cast<std::size_t>(number(0, std::size(kScreens) - 1))]);
            session->host.Frame();
        } else if (kind < 98) {
            // A quit at any moment, now and then with a finger still down or a piece mid-flight.
            did("quit and restart");
            if (number(0, 1) == 0) {
                session->host.Press(anywhere());
                session->host.MoveTo(anywhere());
            }
            session->Frames(number(0, 20));
            // Built on this session, so it goes before Quit destroys it.
            player.reset();
            const engine::LocalTime now = Quit(session);
            ++restarts;
            session = StartOnStore(common, folder.File(), now, failure);
            growth.Restarted();
            if (session)
                player = std::make_unique<Campaign>(*session, Campaign::Options{.seed = common.seed});
        } else {
            // A rest: everything settles, then the invariants are read.
            did("rest");
            session->Run(4.0f);
            failure = BrokenInvariant();
            if (failure.empty())
                failure = DeadEnd(session->scene);
            if (failure.empty())
                failure = growth.Sample(session->scene);
        }
        // A failure set here still passes ++touch: one at index 41 is told as 42, and a replay of
        // 42 touches includes it.
        if (failure.empty() && !log.Troubles().empty())
            failure = log.Troubles().front();
    }
    const std::string from = fromWorlds > 0 ? fmt::format(" --from-worlds {}", fromWorlds) : "";
    if (failure.empty()) {
        std::cout << fmt::format("{} touches, {} restarts, nothing broke\n", touch, restarts);
        return 0;
    }
    for (const std::string& line : recent)
        std::cout << "  " << line << "\n";
    std::cout << fmt::format("failed after {} touches and {} restarts: {}\nreplay: playtest monkey --seed {} "
                             "--touches {}{}\n",
                             touch, restarts, failure, common.seed, touch, from);
    return 1;
}

} // namespace playtest
