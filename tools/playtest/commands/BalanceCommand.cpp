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

#include <fmt/format.h>
#include <iostream>
#include <map>

namespace playtest {
namespace {

// The saved documents of a player, as they stand.
using Save = std::vector<std::pair<std::string, std::string>>;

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

std::shared_ptr<const morsel::LevelData> LevelNamed(const std::string& name)
{
    for (const auto& world : morsel::LevelManager::Instance()->Worlds())
        for (const auto& level : world->Levels)
            if (level->Name == name)
                return level;
    return nullptr;
}

// One try at a level from a save: true when it is won before its first failure.
bool Try(const Common& common, const Save& save, const std::string& name, bool random, std::uint64_t seed)
{
    Session session(common.assets, {}, seed);
    for (const auto& [key, document] : save)
        session.store.SetString(key, document);
    session.scene.System<engine::AssetLoader>().SetSynchronous(true);
    if (!session.BootGame())
        return false;
    session.RunPastBoot();
    const auto level = LevelNamed(name);
    if (!level)
        return false;
    Campaign player(session, {.seed = seed, .random = random});
    for (int look = 0; look < 200 && !IsShown("home"); ++look)
        if (!player.Act())
            session.Run(0.25f);
    morsel::UIManager::Instance()->OpenView("game", level);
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

} // namespace

int RunBalance(const Common& common, int runs, int worlds)
{
    Logbook log(common.verbose);
    // The progress a player has at each level: the campaign's save as the level first opens.
    std::vector<std::pair<std::string, Save>> levels;
    {
        Session session(common.assets, {}, common.seed);
        session.scene.System<engine::AssetLoader>().SetSynchronous(true);
        if (!session.BootGame()) {
            std::cout << "the game did not boot\n";
            return 1;
        }
        Campaign campaign(
            session, {.seed = common.seed, .worlds = worlds, .onLevel = [&](const std::string& name) {
                          // The first-run lesson is no level of a world.
                          const bool ofAWorld = morsel::LevelManager::Instance()->CurrentLevelIndex() >= 0;
                          if (ofAWorld && std::ranges::none_of(
                                              levels, [&](const auto& known) { return known.first == name; }))
                              levels.emplace_back(name, SaveOf(session.store));
                      }});
        if (!campaign.Play())
            std::cout << "the campaign stopped: " << campaign.Failure() << "\n";
    }
    std::cout << fmt::format("{:<10} {:>6} {:>8}\n", "level", "bot", "random");
    for (const auto& [name, save] : levels) {
        int bot = 0;
        int random = 0;
        for (int run = 0; run < runs; ++run) {
            const std::uint64_t seed = common.seed * 1000 + static_cast<std::uint64_t>(run);
            bot += Try(common, save, name, false, seed) ? 1 : 0;
            random += Try(common, save, name, true, seed) ? 1 : 0;
        }
        std::cout << fmt::format("{:<10} {:>5.0f}% {:>7.0f}%\n", name, 100.0 * bot / runs,
                                 100.0 * random / runs);
    }
    for (const std::string& trouble : log.Troubles())
        std::cout << "log: " << trouble << "\n";
    if (log.Troubles().empty())
        return 0;
    std::cout << fmt::format("replay: playtest balance --seed {} --runs {} --worlds {}\n", common.seed, runs,
                             worlds);
    return 1;
}

} // namespace playtest
