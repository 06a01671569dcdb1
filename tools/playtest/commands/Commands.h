#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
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
// worlds: stop once that many are complete, 0 once the first-run lesson has ended, none for the
// whole game; random: drop any piece anywhere it fits instead of cooking with care.
int RunCampaign(const Common& common, std::optional<int> worlds, bool random);
int RunBench(const Common& common);
// fromWorlds: the monkey starts from the save of a player past that many worlds; 0 for a new one.
int RunMonkey(const Common& common, int touches, int fromWorlds);
// What the shopper buys on, and how.
struct ShopperOptions
{
    std::filesystem::path store; // kept between runs
    int purchases = 1000000;     // it stops after this many; 0 only boots the game
    int fromWorlds = 0;          // a store not yet there starts as a player past that many worlds
    int paceMicroseconds = 100;  // real time before each frame of a purchase
};
// Buys on and on, telling each purchase before and after its tap.
int RunShopper(const Common& common, const ShopperOptions& options);
// What the balance command measures.
struct BalanceOptions
{
    int runs = 10;
    int worlds = 0;    // only the levels of this many worlds; 0 for all
    int jobs = 1;      // worker processes the levels are spread over
    bool hard = false; // the bot in hard mode, from the save at the end of the game
};
int RunBalance(const Common& common, const BalanceOptions& options);
int RunTour(const Common& common, const std::filesystem::path& out, const std::string& size,
            const std::string& language);

} // namespace playtest
