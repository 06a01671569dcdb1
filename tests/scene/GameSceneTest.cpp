#include "scene/GameScene.h"

#include "foundation/content/IdList.h"
#include "foundation/presentation/SoundManager.h"
#include "foundation/presentation/UIManager.h"
#include "scene/Stage.h"
#include "support/GameScene.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace {

// The real scene, booted on the virtual clock as the window would boot it.
TEST(GameSceneTest, TheGameBootsBehindItsLoadingScreen)
{
    testing_support::LogCapture log;
    testing_support::GameScene game;
    ASSERT_TRUE(morsel::PrepareStage(game.scene, MORSEL_TEST_ASSETS));
    game.scene.Load(morsel::BuildGameScene);
    game.services.PublisherRecord().Start({}); // as on the desktop: at once, with neither consent
    game.host.Frame();
    ASSERT_NE(morsel::UIManager::Instance()->CurrentView(), nullptr);
    EXPECT_EQ(morsel::UIManager::Instance()->CurrentView()->Id(), "loading");

    EXPECT_TRUE(game.RunUntilLoaded([&] { return log.Contains("Loaded assets in"); }));
    EXPECT_TRUE(log.Contains("EXECUTING : InitQuillonSDKCommandAction"));
    EXPECT_TRUE(log.Contains("EXECUTING : InitAssetsCommandAction"));
}

TEST(GameSceneTest, EverySoundOfItsTableHasAClipAndASource)
{
    testing_support::GameScene game;
    ASSERT_TRUE(morsel::PrepareStage(game.scene, MORSEL_TEST_ASSETS));
    game.scene.Load(morsel::BuildGameScene);
    game.host.Frame();
    const auto ids = morsel::IdList::Load<morsel::SoundIds>().value_or(morsel::SoundIds{});
    ASSERT_FALSE(ids.Ids().empty());
    morsel::SoundManager* sounds = morsel::SoundManager::Instance();
    ASSERT_NE(sounds, nullptr);
    for (const std::string& id : ids.Ids()) {
        const morsel::SoundAsset* sound = sounds->GetSoundById(id);
        ASSERT_NE(sound, nullptr) << id;
        EXPECT_NE(sound->clip, nullptr) << id;
        EXPECT_NE(sounds->GetFreeAudioSource(id), nullptr) << id;
    }
}

} // namespace
