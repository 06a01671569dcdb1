/*
 * Turns the command line into a single run of the play-testing tool and returns that run's result
 * as the exit status. Options are bound to local variables first, then parsing fills them in, then
 * the assets folder is looked up, and only then is the chosen run started. Settings shared by the
 * subcommands travel in one Common, while the rest go as arguments or an options struct of their
 * own. A failed parse or a missing folder ends the program before any run begins.
 */
#include "commands/Commands.h"
#include "commands/CrashReplay.h"
#include "engine/assets/AssetFolder.h"

#include <CLI/CLI.hpp>
#include <iostream>

// The play-testing tool: the real game on a virtual clock, played by touch.
int main(int argc, char** argv)
{
    CLI::App app{"Plays Morsel by itself"};
    // Exactly one subcommand must be given, and the choice at the end relies on this: whatever is
    // not matched there can only be the campaign.
    app.require_subcommand(1);
    playtest::Common common;
    // The parser keeps references to these fields and writes to them during the parse, so `common`
    // has to outlive it. One object can serve every subcommand because only one is chosen per run.
    auto addCommon = [&common](CLI::App* command) {
        command->add_option("--seed", common.seed, "The seed the run repeats exactly for");
        command->add_flag("--verbose", common.verbose, "Tell each event as it happens");
    };

    int worlds = 0;
    CLI::App* campaign = app.add_subcommand("campaign", "From a new save to the congratulations");
    addCommon(campaign);
    campaign
        ->add_option("--worlds", worlds,
                     "Stop once this many worlds are complete; 0: after the first-run lesson")
        ->check(CLI::NonNegativeNumber);
    bool random = false;
    campaign->add_flag("--random", random, "Drop any piece anywhere it fits, as a random player");

    std::string out;
    std::string size = "1080x1920";
    std::string language = "English";
    CLI::App* tour = app.add_subcommand("tour", "A picture of every screen, and of play");
    addCommon(tour);
    // Required only once tour is chosen; the other subcommands parse without it.
    tour->add_option("--out", out, "Folder for the pictures")->required();
    tour->add_option("--size", size, "Screen size, WxH");
    tour->add_option("--language", language, "English or French");

    int touches = 2000;
    CLI::App* monkey =
        app.add_subcommand("monkey", "Random touches, typing, focus, sizes, clock jumps, quits and restarts");
    addCommon(monkey);
    monkey->add_option("--touches", touches, "How many actions");
    int fromWorlds = 0;
    monkey->add_option("--from-worlds", fromWorlds, "Start from the save of a player past that many worlds");

    // An option left off the command line leaves its field at the value the struct starts with.
    playtest::ShopperOptions shopperOptions;
    CLI::App* shopper = app.add_subcommand(
        "shopper", "Baskets, energy and turns bought by touch, on a store kept in a file, told as they go");
    addCommon(shopper);
    shopper->add_option("--store", shopperOptions.store, "The store's file, kept between runs")->required();
    shopper->add_option("--purchases", shopperOptions.purchases,
                        "Stop after this many; 0 only boots the game");
    shopper->add_option("--from-worlds", shopperOptions.fromWorlds,
                        "A new store starts as a player past that many worlds");
    shopper->add_option("--pace", shopperOptions.paceMicroseconds,
                        "Microseconds of real time before each frame of a purchase");

    playtest::BalanceOptions balanceOptions;
    CLI::App* balance =
        app.add_subcommand("balance", "Win rates per level, of the bot and of a random player");
    addCommon(balance);
    balance->add_option("--runs", balanceOptions.runs, "Tries per level and player")
        ->check(CLI::PositiveNumber);
    balance->add_option("--worlds", balanceOptions.worlds, "Only the levels of this many worlds");
    balance->add_option("--jobs", balanceOptions.jobs, "Worker processes the levels are spread over")
        ->check(CLI::PositiveNumber);
    balance->add_flag("--hard", balanceOptions.hard,
                      "The bot in hard mode, every level from the save at the end of the game");

    CLI::App* bench = app.add_subcommand("bench", "Frame times of a busy level on the largest board");
    addCommon(bench);

    // Returns from main on a bad command line, and also after printing help, so neither needs the
    // assets folder.
    CLI11_PARSE(app, argc, argv);
    playtest::TellReplayOnCrash(argc, argv);
    const auto assets = engine::FindAssetFolder();
    if (!assets) {
        std::cout << "no assets folder beside the program\n";
        return 1;
    }
    common.assets = *assets;
    if (*tour)
        return playtest::RunTour(common, out, size, language);
    if (*monkey)
        return playtest::RunMonkey(common, touches, fromWorlds);
    if (*shopper)
        return playtest::RunShopper(common, shopperOptions);
    if (*balance)
        return playtest::RunBalance(common, balanceOptions);
    if (*bench)
        return playtest::RunBench(common);
    // The count tells a missing option from a given zero, which `worlds` alone cannot, being 0 in
    // both cases: `--worlds 0` passes optional(0), no option passes nullopt.
    return playtest::RunCampaign(
        common, campaign->count("--worlds") > 0 ? std::optional(worlds) : std::nullopt, random);
}
