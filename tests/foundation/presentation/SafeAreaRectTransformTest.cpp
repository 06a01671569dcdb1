/*
 * Changes the simulated screen and checks that the panel's anchors become the safe area divided by
 * the screen size, one frame after each change. It then checks when the anchors must be left as
 * they are.
 */
#include "foundation/presentation/SafeAreaRectTransform.h"

#include "support/GameScene.h"

#include <gtest/gtest.h>

using namespace morsel;

namespace {

TEST(SafeAreaRectTransformTest, ThePanelFollowsTheSafeAreaAsTheScreenTurnsInTheFrameItIsNoticed)
{
    testing_support::GameScene game;
    engine::Object& panel = game.scene.CreateObject("Safe");
    panel.AddComponent<SafeAreaRectTransform>();
    // On y the area runs from 100 to 1900 of 2000, which gives anchors 0.05 and 0.95.
    game.host.SetScreen({.width = 1000, .height = 2000, .safeArea = {0, 100, 1000, 1800}});
    game.Frames(1);
    EXPECT_EQ(panel.Rect().AnchorMin(), glm::vec2(0, 0.05f));
    EXPECT_EQ(panel.Rect().AnchorMax(), glm::vec2(1, 0.95f));

    // Now x is the inset axis: 100 / 2000 = 0.05 and (100 + 1700) / 2000 = 0.9.
    game.host.SetScreen({.width = 2000,
                         .height = 1000,
                         .safeArea = {100, 0, 1700, 1000},
                         .orientation = engine::Orientation::Landscape});
    game.Frames(1);
    EXPECT_EQ(panel.Rect().AnchorMin(), glm::vec2(0.05f, 0));
    EXPECT_EQ(panel.Rect().AnchorMax(), glm::vec2(0.9f, 1));

    // Anchors authored by hand stay while nothing about the screen changes.
    panel.Rect().SetAnchors({0, 0}, {1, 1});
    game.Frames(2);
    EXPECT_EQ(panel.Rect().AnchorMax(), glm::vec2(1, 1));

    // A screen with no size, and a safe area off the screen, leave the panel alone.
    game.host.SetScreen({.width = 0, .height = 0, .safeArea = {0, 0, 10, 10}});
    game.Frames(1);
    // The area starts at x = -10, so it is rejected although the screen size is valid.
    game.host.SetScreen({.width = 100, .height = 100, .safeArea = {-10, 0, 100, 100}});
    game.Frames(1);
    EXPECT_EQ(panel.Rect().AnchorMin(), glm::vec2(0, 0));
    EXPECT_EQ(panel.Rect().AnchorMax(), glm::vec2(1, 1));
}

} // namespace
