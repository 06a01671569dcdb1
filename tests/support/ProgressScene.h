#pragma once

#include "foundation/presentation/UIManager.h"
#include "play/ClientManager.h"
#include "play/IngredientManager.h"
#include "play/LevelManager.h"
#include "progress/MissionManager.h"
#include "progress/PlayerCollection.h"
#include "progress/PlayerCurrency.h"
#include "progress/PlayerInfo.h"
#include "progress/PlayerMenu.h"
#include "progress/PlayerMissions.h"
#include "progress/PlayerRewards.h"
#include "progress/PlayerTutorial.h"
#include "progress/ProfileManager.h"
#include "progress/RewardManager.h"
#include "support/PackedFolder.h"
#include "support/PlayerBoot.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <string>

namespace testing_support {

// The game started as far as the player's state, over a folder of content files: the
// catalogs loaded in the start's order, a view manager without views (a screen asked for
// is logged as unknown), and the seven parts loaded by the hub. The store and the clock
// outlive each start. Header-only: it calls into the game.
class ProgressScene : public PlayerBoot
{
public:
    // The content files are written into a folder of that name, and of the test's, before the
    // first start: tests run side by side.
    explicit ProgressScene(const std::string& name)
        : folder(PackedFolder::Empty(name + "_" +
                                     ::testing::UnitTest::GetInstance()->current_test_info()->name()))
    {
        CopyShipped("Ids/ViewIds.json");
    }

    // A shipped file into the folder, by its path there.
    void CopyShipped(const std::string& path) const
    {
        std::ifstream shipped(std::filesystem::path(MORSEL_TEST_ASSETS) / path, std::ios::binary);
        folder.Write(path, std::string(std::istreambuf_iterator<char>(shipped), {}));
    }

    // A start; the parts can be set up between their creation and their load.
    void Start(const std::function<void()>& beforeLoad = {})
    {
        engine::Scene& started = Boot();
        started.CreateObject("views").AddComponent<morsel::UIManager>();
        EXPECT_TRUE(started.CreateObject("clients").AddComponent<morsel::ClientManager>().Load());
        EXPECT_TRUE(started.CreateObject("ingredients").AddComponent<morsel::IngredientManager>().Load());
        EXPECT_TRUE(started.CreateObject("rewards").AddComponent<morsel::RewardManager>().Load());
        EXPECT_TRUE(started.CreateObject("levels").AddComponent<morsel::LevelManager>().Load());
        EXPECT_TRUE(started.CreateObject("missions").AddComponent<morsel::MissionManager>().Load());
        EXPECT_TRUE(started.CreateObject("profiles").AddComponent<morsel::ProfileManager>().Load());
        morsel::PlayerData& hub = MakeHub<morsel::PlayerInfo, morsel::PlayerCollection,
                                          morsel::PlayerCurrency, morsel::PlayerRewards, morsel::PlayerMenu,
                                          morsel::PlayerMissions, morsel::PlayerTutorial>();
        if (beforeLoad)
            beforeLoad();
        hub.Load();
    }

    template <typename Part> static Part& Player() { return *morsel::PlayerData::Part<Part>(); }

    PackedFolder folder;
};

} // namespace testing_support
