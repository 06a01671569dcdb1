#include "commands/Commands.h"
#include "engine/assets/AssetFolder.h"

#include <CLI/CLI.hpp>
#include <iostream>

// The play-testing tool: the real game on a virtual clock, played by touch.
int main(int argc, char** argv)
{
    CLI::App app{"Plays Morsel by itself"};
    app.require_subcommand(1);
    playtest::Common common;
    auto addCommon = [&common](CLI::App* command) {
        command->add_option("--seed", common.seed, "The seed the run repeats exactly for");
        command->add_flag("--verbose", common.verbose, "Tell each event as it happens");
    };

    int worlds = 0;
    CLI::App* campaign = app.add_subcommand("campaign", "From a new save to the congratulations");
    addCommon(campaign);
    campaign->add_option("--worlds", worlds, "Stop once this many worlds are complete");

    CLI::App* bench = app.add_subcommand("bench", "Frame times of a busy level on the largest board");
    addCommon(bench);

    CLI11_PARSE(app, argc, argv);
    const auto assets = engine::FindAssetFolder();
    if (!assets) {
        std::cout << "no assets folder beside the program\n";
        return 1;
    }
    common.assets = *assets;
    if (*bench)
        return playtest::RunBench(common);
    return playtest::RunCampaign(common, worlds);
}
