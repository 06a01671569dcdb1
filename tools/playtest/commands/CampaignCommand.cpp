/*
 * Plays the campaign once in one session and reports how it went. Success needs both a campaign
 * played to its end and a log without troubles; otherwise the last steps, the reasons and a
 * command line to repeat the run are printed.
 */
#include "bot/Campaign.h"
#include "commands/Commands.h"
#include "driver/Logbook.h"
#include "driver/Session.h"
#include "engine/assets/AssetLoader.h"

#include <chrono>
#include <fmt/format.h>
#include <iostream>

namespace playtest {

int RunCampaign(const Common& common, std::optional<int> worlds, bool random)
{
    // Started before the boot, so the real seconds printed include it.
    const auto started = std::chrono::steady_clock::now();
    Logbook log(common.verbose);
    Session session(common.assets, {}, common.seed);
    session.scene.System<engine::AssetLoader>().SetSynchronous(true);
    if (!session.BootGame()) {
        std::cout << "the game did not boot\n";
        return 1;
    }
    Campaign campaign(session,
                      {.seed = common.seed, .worlds = worlds, .verbose = common.verbose, .random = random});
    const bool done = campaign.Play();
    const double real = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::cout << fmt::format("levels won {}, lost {}, turns {}, {:.0f} game seconds in {:.1f} s\n",
                             campaign.LevelsWon(), campaign.LevelsLost(), campaign.Turns(),
                             campaign.VirtualSeconds(), real);
    const auto& troubles = log.Troubles();
    if (done && troubles.empty()) {
        std::cout << "campaign complete\n";
        return 0;
    }
    // Only the last ten entries are shown: with 13 the loop starts at 3. The size is unsigned, so
    // it is compared before subtracting to keep a short journal from wrapping around.
    const std::size_t tail = campaign.Journal().size() > 10 ? campaign.Journal().size() - 10 : 0;
    for (std::size_t line = tail; line < campaign.Journal().size(); ++line)
        std::cout << "  " << campaign.Journal()[line] << "\n";
    if (!done)
        std::cout << "failed: " << campaign.Failure() << "\n";
    for (const std::string& trouble : troubles)
        std::cout << "log: " << trouble << "\n";
    // Tests whether a limit was given, not its value, so a limit of 0 is repeated too.
    std::cout << fmt::format("replay: playtest campaign --seed {}{}{} --verbose\n", common.seed,
                             worlds ? fmt::format(" --worlds {}", *worlds) : "", random ? " --random" : "");
    return 1;
}

} // namespace playtest
