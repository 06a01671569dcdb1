/*
 * Checks two short passages by running real frames: the transition view opens the screen named by
 * its parameter and closes itself, and the consent popup stores the player's answer and sets
 * analytics collection to match.
 */
#include "screens/TransitionView.h"

#include "progress/SaveManager.h"
#include "support/ScreenScene.h"

#include <gtest/gtest.h>
#include <utility>

using namespace morsel;
using testing_support::ScreenScene;

namespace {

TEST(TransitionViewTest, ItHandsOverToTheNextScreenOnceItHasAppeared)
{
    ScreenScene game;
    UIManager::Instance()->OpenView("transition", std::string("home"));
    ASSERT_TRUE(game.RunUntil([] { return ScreenScene::IsShown("home"); }, 3));
    EXPECT_EQ(UIManager::Instance()->CurrentView()->Id(), "home");
    EXPECT_FALSE(ScreenScene::View("transition")->IsOpened());
}

TEST(ConsentViewTest, AnAnswerIsRecordedAndSwitchesCollection)
{
    // Each answer gets a fresh scene. Both mark the question as seen, while acceptance and
    // collection follow the button: true after accepting, false after declining.
    for (const bool accepted : {true, false}) {
        ScreenScene game;
        ASSERT_TRUE(game.Show("home"));
        UIManager::Instance()->OpenViewAdditive("consent");
        ASSERT_TRUE(game.RunUntil([] { return ScreenScene::IsShown("consent"); }, 3));
        game.TapOn("consent", accepted ? "Popup/AcceptButton" : "Popup/DeclineButton");
        game.Run(0.5f);
        EXPECT_TRUE(SaveManager::GetSawGDPR());
        EXPECT_EQ(SaveManager::GetAcceptedGDPR(), accepted);
        EXPECT_EQ(game.services.AnalyticsRecord().IsCollectionEnabled(), accepted);
        EXPECT_FALSE(ScreenScene::View("consent")->IsOpened());
    }
}

} // namespace
