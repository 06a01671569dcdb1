#include "scene/GameScene.h"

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

} // namespace
