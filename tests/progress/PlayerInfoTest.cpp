/*
 * Checks that the player's name, progress, profile and hard mode records get their first values,
 * tell their changes and survive a second start. Load prepares what the part looks up while
 * loading, namely the translated default name and the profile catalog, and only then creates and
 * loads the hub. The store keeps its contents between calls, so a second Load in one test is a
 * returning player.
 */
#include "progress/PlayerInfo.h"

#include "engine/text/Localization.h"
#include "progress/ProfileManager.h"
#include "support/PackedFolder.h"
#include "support/PlayerBoot.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace morsel;
using testing_support::PackedFolder;
using testing_support::PlayerBoot;

namespace {

struct PlayerInfoTest : ::testing::Test
{
    // Named after the running test, so that tests do not write into each other's folder.
    PackedFolder folder = PackedFolder::Empty(
        std::string("player_info_") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    PlayerBoot boot;

    PlayerInfoTest()
    {
        // The first entry is locked on purpose: picking simply the first profile would give
        // 01_locked instead of 02_first.
        folder.Write("Data/profiles.json", R"({"Profiles": [{"id": "01_locked", "unlocked": false},
            {"id": "02_first", "unlocked": true}, {"id": "03_second", "unlocked": true}]})");
    }

    // A start of the game in that language, with the profile catalog unless told otherwise.
    PlayerInfo& Load(const char* language = "English", bool withProfiles = true)
    {
        engine::Scene& scene = boot.Boot();
        auto& texts = engine::Localization::Current();
        // The default name is looked up under "Player" in the language set next, giving "Chef" in
        // English and "Cuisinier" in French.
        texts.AddSheet("Key,English,French\nPlayer,Chef,Cuisinier\n");
        texts.SetLanguage(language);
        if (withProfiles) {
            // The catalog must be ready before the hub loads, since the part takes its default
            // profile from it at that point.
            EXPECT_TRUE(scene.CreateObject("profiles").AddComponent<ProfileManager>().Load());
        }
        PlayerData& hub = boot.MakeHub<PlayerInfo>();
        hub.Load();
        return *PlayerData::Part<PlayerInfo>();
    }
    std::string Stored() const { return boot.store.GetString("playerInfo"); }
};

TEST_F(PlayerInfoTest, ANewPlayerIsNamedInTheStartLanguageAndTakesTheFirstUnlockedProfile)
{
    PlayerInfo& info = Load("French");
    EXPECT_EQ(info.PlayerName(), "Cuisinier");
    EXPECT_EQ(info.SelectedProfile(), "02_first");
    EXPECT_EQ(Stored(), "") << "the load itself saves nothing";
    info.Save();
    EXPECT_EQ(Stored(),
              R"({"SaveVersion":"1.0.0","Name":"Cuisinier","LastWorldIndex":0,"SelectedWorldIndex":0,)"
              R"("LastLevelIndex":0,"Upgrades":[],"CompletedLevels":[],"CompletedHardLevels":[],)"
              R"("SelectedProfile":"02_first","HardModeDatas":[],"NoRarePulls":0,"NoUncommonPulls":0})");
}

TEST_F(PlayerInfoTest, ProgressAndHardModesComeBackFromTheSecondStartAsTheyWereSaved)
{
    PlayerInfo& info = Load();
    info.SetLastWorldIndex(2);
    info.SetSelectedWorldIndex(1);
    info.SetLastLevelIndex(4);
    // The accessor returns a reference, so the list is replaced in place. The enumerators are
    // stored as numbers, here 1 and 5.
    info.Upgrades() = {UpgradeType::GRID1, UpgradeType::CRYSTAL_BALL};
    info.CompletedLevels() = {"01_01", "01_02"};
    info.CompletedHardLevels() = {"01_01"};
    info.SetNoRarePulls(12);
    info.SetNoUncommonPulls(3);
    // Records are kept in the order the worlds are first touched. world_02 is added with index 0,
    // then world_01 with index 1 but unselected. Turning world_02 off clears its flag and leaves
    // its record in first place.
    info.SelectHardMode("world_02", true);
    info.IncreaseHardModeLevelIndex("world_01");
    info.SelectHardMode("world_02", false);
    EXPECT_EQ(info.GetHardModeLevelIndex("world_02"), 0) << "choosing normal mode keeps the index";
    EXPECT_FALSE(info.IsHardModeSelected("world_01")) << "an index alone chooses nothing";
    info.SelectHardMode("world_01", true);
    // This change saves the whole part, so the stored text can be compared without a separate
    // Save.
    info.SetProfile("03_second");
    const std::string saved =
        R"({"SaveVersion":"1.0.0","Name":"Chef","LastWorldIndex":2,"SelectedWorldIndex":1,"LastLevelIndex":4,)"
        R"("Upgrades":[1,5],"CompletedLevels":["01_01","01_02"],"CompletedHardLevels":["01_01"],)"
        R"("SelectedProfile":"03_second","HardModeDatas":[{"WorldId":"world_02","LevelIndex":0,"Selected":false},)"
        R"({"WorldId":"world_01","LevelIndex":1,"Selected":true}],"NoRarePulls":12,"NoUncommonPulls":3})";
    EXPECT_EQ(Stored(), saved);

    PlayerInfo& loaded = Load("French");
    EXPECT_EQ(loaded.PlayerName(), "Chef") << "a saved name is not looked up again";
    EXPECT_EQ(loaded.Upgrades(), (std::vector<UpgradeType>{UpgradeType::GRID1, UpgradeType::CRYSTAL_BALL}));
    EXPECT_TRUE(loaded.IsHardModeSelected("world_01"));
    EXPECT_EQ(loaded.GetHardModeLevelIndex("world_01"), 1);
    EXPECT_EQ(loaded.GetHardModeLevelIndex("unknown"), 0);
    loaded.Save();
    // Saving straight after the load must give the same text again, so neither reading nor writing
    // loses or reorders anything.
    EXPECT_EQ(Stored(), saved);
}

TEST_F(PlayerInfoTest, ANameOrProfileChangeIsToldBeforeItIsSaved)
{
    PlayerInfo& info = Load();
    std::vector<std::string> heard;
    // Looks for the new value in the store at the moment of the call. "unsaved" means the listener
    // ran before the write.
    engine::Subscription name = PlayerInfo::OnNameChanged.Subscribe([&](const std::string& value) {
        heard.push_back(value + (Stored().find(value) == std::string::npos ? " unsaved" : " saved"));
    });
    engine::Subscription profile = PlayerInfo::OnProfileChanged.Subscribe([&](const std::string& value) {
        heard.push_back(value + (Stored().find(value) == std::string::npos ? " unsaved" : " saved"));
    });
    info.SetName("Ada");
    // A locked profile is accepted when it is set directly; being unlocked matters for the default
    // choice.
    info.SetProfile("01_locked");
    EXPECT_EQ(heard, (std::vector<std::string>{"Ada unsaved", "01_locked unsaved"}));
    EXPECT_NE(Stored().find(R"("SelectedProfile":"01_locked")"), std::string::npos);
}

TEST_F(PlayerInfoTest, AnEmptySavedProfileFallsBackToTheCatalogOrStaysEmptyWithoutOne)
{
    boot.store.SetString("playerInfo", R"({"Name":"Ada","LastWorldIndex":1})");
    const PlayerInfo& info = Load();
    EXPECT_EQ(info.SelectedProfile(), "02_first");
    EXPECT_EQ(info.LastWorldIndex(), 1);
    EXPECT_EQ(info.SaveVersion(), "") << "a version the document lacks is not made up";
    // The same document is loaded again without a catalog. An empty result also shows that the
    // first load did not store the profile it fell back to.
    EXPECT_EQ(Load("English", false).SelectedProfile(), "");
}

} // namespace
