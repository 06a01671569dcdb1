/*
 * Checks the saved settings and counters through an in-memory store that each test gets afresh.
 * Some tests run the version check through a component, and the others call the static accessors
 * directly, which read and write the fixture's store without any manager in the scene. What a call
 * returns is therefore compared with what the store holds afterwards.
 */
#include "progress/SaveManager.h"

#include "engine/core/Scene.h"
#include "engine/platform/PreferenceStore.h"

#include <gtest/gtest.h>

using namespace morsel;

namespace {

struct SaveManagerTest : ::testing::Test
{
    engine::PreferenceStore store; // in memory
    engine::Scene scene;

    // The manager as the scene makes it: its version check runs when it starts.
    SaveManager& Start()
    {
        auto& manager = scene.CreateObject("save").AddComponent<SaveManager>();
        scene.Advance(1.0f / 60);
        scene.FinishFrame();
        return manager;
    }
};

TEST_F(SaveManagerTest, AStoreOfAnotherVersionIsErasedAtStartAndMarked)
{
    store.SetString("v", "0.9");
    store.SetString("playerInfo", "{}");
    store.SetInt("SoundEnabled", 0);
    Start();
    EXPECT_EQ(store.GetString("v"), "1.0");
    EXPECT_FALSE(store.HasKey("playerInfo"));
    EXPECT_FALSE(store.HasKey("SoundEnabled"));
}

TEST_F(SaveManagerTest, AStoreOfThisVersionOrWithoutVersionIsKept)
{
    // The cast gives both list elements one type; a bare nullptr would stop the list's type from
    // being deduced.
    for (const char* version : {"1.0", static_cast<const char*>(nullptr)}) {
        store.DeleteAll();
        if (version)
            store.SetString("v", version);
        store.SetString("playerInfo", "{}");
        SaveManager& manager = scene.CreateObject("save").AddComponent<SaveManager>();
        // Called directly because no frame runs here to start the component.
        manager.CheckSaveVersion();
        EXPECT_EQ(store.GetString("playerInfo"), "{}");
        EXPECT_EQ(store.HasKey("v"), version != nullptr) << "only an erasure writes the version";
    }
}

TEST_F(SaveManagerTest, ReadingAnAbsentKeyWritesItsDefault)
{
    EXPECT_FALSE(SaveManager::GetPostProcessEnabled());
    // The fallback of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(store.GetInt("PostProcessEnabled", -1), 0);
    EXPECT_TRUE(SaveManager::GetSoundEnabled());
    EXPECT_EQ(store.GetInt("SoundEnabled", -1), 1);
    EXPECT_EQ(SaveManager::GetString("playerMenu", ""), "");
    EXPECT_TRUE(store.HasKey("playerMenu"));
    EXPECT_EQ(SaveManager::GetFloat("Volume", 0.5f), 0.5f);
    EXPECT_EQ(store.GetFloat("Volume"), 0.5f);
    EXPECT_EQ(SaveManager::GetLevel(), 1);
    EXPECT_EQ(store.GetInt("Level"), 1);

    store.SetInt("Level", 7);
    EXPECT_EQ(SaveManager::GetInt("Level", 1), 7) << "a stored value wins over the default";
}

TEST_F(SaveManagerTest, OnlyOneReadsAsTrue)
{
    // The 2 and the -1 show that a flag is compared with 1, not merely tested for being nonzero.
    for (const auto& [stored, read] : {std::pair{1, true}, {0, false}, {2, false}, {-1, false}}) {
        store.SetInt("MusicEnabled", stored);
        EXPECT_EQ(SaveManager::GetMusicEnabled(), read) << stored;
    }
    SaveManager::SetHapticsEnabled(false);
    EXPECT_EQ(store.GetInt("HapticsEnabled", -1), 0);
    SaveManager::SetSawRatingView(true);
    EXPECT_EQ(store.GetInt("SawRatingView", -1), 1);
}

TEST_F(SaveManagerTest, SettingsWaitForTheNextForcedSave)
{
    SaveManager::SetNotificationsEnabled(false);
    SaveManager::SetSoundEnabled(false);
    EXPECT_FALSE(store.HasUncommitted()) << "setters do not flush";
    SaveManager::ForceSave();
    EXPECT_TRUE(store.HasUncommitted()) << "handed to the disk at the end of the frame";
}

TEST_F(SaveManagerTest, TheCountersMoveByOneAndTheLevelStaysAtLeastOne)
{
    // Nothing is stored yet, so the count starts from the default level: 1, then 2, then 3.
    SaveManager::GoToNextLevel();
    SaveManager::GoToNextLevel();
    EXPECT_EQ(SaveManager::GetLevel(), 3);
    SaveManager::GoToPrevLevel();
    EXPECT_EQ(SaveManager::GetLevel(), 2);
    // At the lower bound a step back must leave 1, not 0.
    SaveManager::ForceLevel(1);
    SaveManager::GoToPrevLevel();
    EXPECT_EQ(SaveManager::GetLevel(), 1);

    SaveManager::AddLevelTry();
    SaveManager::AddLevelTry();
    EXPECT_EQ(SaveManager::GetLevelTries(), 2);
    SaveManager::ResetLevelTries();
    EXPECT_EQ(SaveManager::GetLevelTries(), 0);

    SaveManager::SetGameCount(4);
    SaveManager::CountNewGame();
    EXPECT_EQ(SaveManager::GetGameCount(), 5);
}

} // namespace
