#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace playtest {

// What every command is given.
struct Common
{
    std::filesystem::path assets;
    std::uint64_t seed = 1;
    bool verbose = false;
};

// Each returns the program's exit status, having printed what a failure needs to be replayed.
int RunCampaign(const Common& common, int worlds);
int RunBench(const Common& common);
// fromWorlds: the monkey starts from the save of a player past that many worlds; 0 for a new one.
int RunMonkey(const Common& common, int touches, int fromWorlds);
int RunBalance(const Common& common, int runs, int worlds);
int RunTour(const Common& common, const std::filesystem::path& out, const std::string& size,
            const std::string& language);

} // namespace playtest
