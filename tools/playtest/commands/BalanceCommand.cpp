/*
 * Measures how hard each level is by having an automatic player try it many times from a fixed
 * save. One campaign is played first, and it yields the levels in the order met, each with a copy
 * of the stored documents. Every try then boots a fresh session from such a copy, so no try
 * inherits progress from another. The rows of win rates are computed through RunOnWorkers and
 * printed as they come, and logged troubles decide the exit status.
 */
#include "bot/Campaign.h"
#include "commands/Commands.h"
#include "commands/Workers.h"
#include "driver/Logbook.h"
#include "driver/Session.h"
#include "driver/Sight.h"
#include "engine/assets/AssetLoader.h"
#include "foundation/content/LevelData.h"
#include "foundation/content/WorldData.h"
#include "foundation/presentation/UIManager.h"
#include "play/LevelManager.h"
#include "progress/PlayerData.h"

#include <algorithm>
#include <fmt/format.h>
#include <iostream>
#include <sstream>

namespace playtest {
namespace {

// The saved documents of a player, as they stand.
using Save = std::vector<std::pair<std::string, std::string>>;

// Copies only the keys the store holds, so a document that was missing stays missing when Try
// writes the save into a new store.
Save SaveOf(const engine::PreferenceStore& store)
{
    Save save;
    for (const std::string_view key : morsel::PlayerData::PART_KEYS)
        if (store.HasKey(key))
            save.emplace_back(key, store.GetString(key));
    if (store.HasKey("v"))
        save.emplace_back("v", store.GetString("v"));
    return save;
}

// Where a level sits among the worlds. A null level with index -1 is the answer for a name that
// was not found.
struct Place
{
    std::shared_ptr<const morsel::WorldData> world;
    std::shared_ptr<const morsel::LevelData> level;
    int worldIndex = -1;
};

// Searches the worlds of the current LevelManager, so it is called only once a session has booted.
// If two levels shared a name, the first would be taken.
Place PlaceOf(const std::string& name)
{
    const auto& worlds = morsel::LevelManager::Instance()->Worlds();
    for (std::size_t index = 0; index < worlds.size(); ++index)
        for (const auto& level : worlds[index]->Levels)
            if (level->Name == name)
                return {worlds[index], level, static_cast<int>(index)};
    return {};
}

// One try at a level from a save: true when it is won before its first failure.
bool Try(const Common& common, const Save& save, const std::string& name, bool random, bool hard,
         std::uint64_t seed)
{
    // The save goes into the new session's store before the boot, so that the game starts from
    // these documents and not as a new player.
    Session session(common.assets, {}, seed);
    for (const auto& [key, document] : save)
        session.store.SetString(key, document);
    session.scene.System<engine::AssetLoader>().SetSynchronous(true);
    if (!session.BootGame())
        return false;
    session.RunPastBoot();
    const Place place = PlaceOf(name);
    if (!place.level)
        return false;
    // The player itself finds the way to the home screen. Game time is run by hand only when Act
    // found nothing to do, a quarter second at a time.
    Campaign player(session, {.seed = seed, .random = random});
    for (int look = 0; look < 200 && !IsShown("home"); ++look)
        if (!player.Act())
            session.Run(0.25f);
    // The level is played in its own world, whatever world the save had selected last.
    auto* levels = morsel::LevelManager::Instance();
    levels->SetCurrentWorld(*place.world);
    levels->SetIsHardMode(hard);
    morsel::UIManager::Instance()->OpenView("game", place.level);
    // The bound keeps a stuck level from running forever: after 20000 looks the try counts as not
    // won. Both outcomes are checked before Act, so the player never gets to answer a failure
    // message and play on.
    for (int look = 0; look < 20000; ++look) {
        if (IsShown("success"))
            return true;
        if (IsShown("message_fail") || IsShown("fail"))
            return false;
        if (!player.Act())
            session.Run(0.25f);
    }
    return false;
}

struct Measured
{
    std::string name;
    Save save;
};

// The levels in the order the campaign's player meets them, each with the save it is tried from:
// the save as the level first opens, or in hard mode the save at the end of the whole game.
std::vector<Measured> LevelsToTry(const Common& common, const BalanceOptions& options, bool& booted)
{
    std::vector<Measured> levels;
    Session session(common.assets, {}, common.seed);
    session.scene.System<engine::AssetLoader>().SetSynchronous(true);
    booted = session.BootGame();
    if (!booted)
        return levels;
    // Zero worlds means all of them here, but the campaign takes 0 as a stop right after the
    // first-run lesson, so it is given no limit instead. Hard mode plays the whole game too,
    // because it needs the save at the end, and its limit is applied further down.
    Campaign campaign(
        session,
        {.seed = common.seed,
         .worlds = options.hard || options.worlds == 0 ? std::nullopt : std::optional(options.worlds),
         .onLevel = [&](const std::string& name) {
             // The first-run lesson is no level of a world.
             const bool ofAWorld = morsel::LevelManager::Instance()->CurrentLevelIndex() >= 0;
             // The first meeting decides: a level played again after a loss keeps its earlier save
             // and its place in the order.
             if (ofAWorld &&
                 std::ranges::none_of(levels, [&](const auto& known) { return known.name == name; }))
                 levels.push_back({name, SaveOf(session.store)});
         }});
    // A campaign that stops early only says why; the levels met until then are still measured.
    if (!campaign.Play())
        std::cout << "the campaign stopped: " << campaign.Failure() << "\n";
    // World indexes count from 0, so a limit of 2 keeps worlds 0 and 1. This must run while the
    // session is alive, since PlaceOf reads its worlds.
    if (options.hard) {
        const Save end = SaveOf(session.store);
        std::erase_if(levels, [&](const Measured& level) {
            return options.worlds > 0 && PlaceOf(level.name).worldIndex >= options.worlds;
        });
        for (Measured& level : levels)
            level.save = end;
    }
    return levels;
}

// The row of a level: its name and win rates.
std::string Row(const Common& common, const BalanceOptions& options, const Measured& level)
{
    int bot = 0;
    int random = 0;
    for (int run = 0; run < options.runs; ++run) {
        // Each run has its own seed: seed 2 gives 2000, 2001, 2002 and so on, apart from those of
        // seed 3 for up to 1000 runs. The careful and the random player share it, so both meet the
        // same seeds.
        const std::uint64_t seed = common.seed * 1000 + static_cast<std::uint64_t>(run);
        bot += Try(common, level.save, level.name, false, options.hard, seed) ? 1 : 0;
        if (!options.hard)
            random += Try(common, level.save, level.name, true, false, seed) ? 1 : 0;
    }
    const double runs = options.runs;
    if (options.hard)
        return fmt::format("{:<10} {:>5.0f}%", level.name, 100.0 * bot / runs);
    return fmt::format("{:<10} {:>5.0f}% {:>7.0f}%", level.name, 100.0 * bot / runs, 100.0 * random / runs);
}

// Leaves out the options that stand at their defaults, one job and normal mode.
std::string ReplayLine(const Common& common, const BalanceOptions& options)
{
    std::ostringstream line;
    line << fmt::format("replay: playtest balance --seed {} --runs {} --worlds {}", common.seed, options.runs,
                        options.worlds);
    if (options.jobs > 1)
        line << " --jobs " << options.jobs;
    if (options.hard)
        line << " --hard";
    return line.str();
}

} // namespace

int RunBalance(const Common& common, const BalanceOptions& options)
{
    Logbook log(common.verbose);
    bool booted = false;
    const std::vector<Measured> levels = LevelsToTry(common, options, booted);
    if (!booted) {
        std::cout << "the game did not boot\n";
        return 1;
    }
    // The widths match those in Row, where the percent sign takes one place: 5 digits and the sign
    // fill 6, 7 and the sign fill 8.
    if (options.hard)
        std::cout << fmt::format("{:<10} {:>6}\n", "level", "hard") << std::flush;
    else
        std::cout << fmt::format("{:<10} {:>6} {:>8}\n", "level", "bot", "random") << std::flush;
    // Each row is told as soon as it and every row before it are known.
    const auto print = [](const std::string& row) { std::cout << row << "\n" << std::flush; };
    const std::vector<std::string> troubles = RunOnWorkers(
        static_cast<int>(levels.size()), options.jobs,
        [&](int index) { return Row(common, options, levels[static_cast<std::size_t>(index)]); }, print,
        log.Troubles());
    for (const std::string& trouble : troubles)
        std::cout << "log: " << trouble << "\n";
    // Win rates, however low, do not fail the command; only troubles do.
    if (troubles.empty())
        return 0;
    std::cout << ReplayLine(common, options) << "\n";
    return 1;
}

} // namespace playtest
