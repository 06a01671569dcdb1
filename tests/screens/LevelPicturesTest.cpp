/*
 * Brings the in-level screen to chosen moments and saves each as a PNG to be looked at. Each test
 * plays a level made on the spot, runs the game to the moment wanted and calls Picture, which lets
 * some frames pass and then writes the file. Every picture goes to one temporary folder, so two
 * pictures of one name would share a path.
 */
#include "play/IngredientEffect.h"
#include "support/LevelScene.h"

#include <chrono>
#include <filesystem>
#include <gtest/gtest.h>
#include <thread>

using testing_support::LevelScene;

namespace {

std::string PicturePath(const std::string& name)
{
    const auto folder = std::filesystem::temp_directory_path() / "morsel-screens";
    std::filesystem::create_directories(folder);
    return (folder / (name + ".png")).string();
}

bool Picture(LevelScene& level, const std::string& name)
{
    // Twenty frames, each after a 10 ms sleep, give at least 0.2 s of real time to whatever needs
    // it before the capture.
    for (int frame = 0; frame < 20; ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        level.host.Frame();
    }
    return level.host.Picture(PicturePath(name));
}

// Draws the in-level screen at every board side and row length the game meets, to be looked
// at beside the look of a level. Slow, and only for looking: run it with
// --gtest_also_run_disabled_tests.
TEST(LevelPicturesTest, DISABLED_EveryBoardSideWithRowsOfOneToThreeClients)
{
    for (int side = 3; side <= 6; ++side)
        for (int visible = 1; visible <= 3; ++visible) {
            // A fresh scene for each of the twelve pairs, so nothing carries over; side 4 with two
            // visible clients gives level-4x4-2.
            LevelScene level;
            ASSERT_TRUE(level.Play(LevelScene::MakeLevel({"01_01_hen", "01_06_bull", "01_02_rabbit"},
                                                         {"01_06_bull"}, 3, 10, visible, side)));
            level.Run(1);
            EXPECT_TRUE(Picture(level, fmt::format("level-{}x{}-{}", side, side, visible)));
        }
}

// Two effect notices beside the board, then the continue offer over the level.
TEST(LevelPicturesTest, DISABLED_NoticesAndTheContinueOffer)
{
    LevelScene level;
    ASSERT_TRUE(level.Play(LevelScene::MakeLevel({"01_01_hen"}, {}, 3, 10, 3, 4)));
    // The notices are raised by hand, so no ingredient has to be laid to get them.
    morsel::IngredientEffect::OnEffectApplied.Raise("bread", morsel::IngredientType::CEREAL, "+1 turn");
    morsel::IngredientEffect::OnEffectApplied.Raise("tomato", morsel::IngredientType::PLANT,
                                                    "Cooldown reset");
    level.Run(0.5f);
    EXPECT_TRUE(Picture(level, "level-notices"));
    level.Run(3);
    morsel::UIManager::Instance()->OpenViewAdditive("message_fail");
    level.Run(1);
    EXPECT_TRUE(Picture(level, "level-continue"));
}

// A boss level played through: the alert, the boss seated, a hit on it and the win.
TEST(LevelPicturesTest, DISABLED_ABossLevelFromTheAlertToTheWin)
{
    LevelScene level;
    ASSERT_TRUE(level.Play(LevelScene::MakeLevel({"01_01_hen"}, {"01_06_bull"}, 1, 30, 1, 4)));
    const engine::Object& alert =
        morsel::UIManager::Instance()->GetView("game")->GetObject().Get("SafeArea/BossAlertView");
    // The number of turns before the alert is not fixed here: up to six are played, each waiting
    // until the alert shows or the next turn can be played. The assertion after the loop catches
    // an alert that never came.
    for (int turn = 0; turn < 6 && !alert.ActiveInHierarchy(); ++turn) {
        ASSERT_TRUE(LevelScene::LayRequest(LevelScene::ClientAt(0)));
        LevelScene::Levels().UseTurn();
        level.RunUntil([&] { return alert.ActiveInHierarchy() || LevelScene::Levels().CanPlay(); }, 30);
    }
    ASSERT_TRUE(alert.ActiveInHierarchy());
    level.Run(0.8f);
    EXPECT_TRUE(Picture(level, "boss-alert"));
    ASSERT_TRUE(level.FinishTurn());
    EXPECT_TRUE(Picture(level, "boss-seated"));
    for (int turn = 0; turn < 10 && !morsel::UIManager::Instance()->GetView("success")->IsOpened(); ++turn) {
        // With no client left, or none asking for anything, there is no request to lay; the wait
        // below then gives the success view up to ten seconds to open.
        if (LevelScene::Clients().empty() || !LevelScene::ClientAt(0).Request())
            break;
        ASSERT_TRUE(LevelScene::LayRequest(LevelScene::ClientAt(0)));
        LevelScene::Levels().UseTurn();
        level.Run(0.7f);
        // Taken 0.7 s into the first turn against the boss, before FinishTurn runs the rest of it.
        if (turn == 0) {
            EXPECT_TRUE(Picture(level, "boss-hit"));
        }
        level.FinishTurn();
    }
    ASSERT_TRUE(
        level.RunUntil([] { return morsel::UIManager::Instance()->GetView("success")->IsOpened(); }, 10));
    level.Run(1);
    EXPECT_TRUE(Picture(level, "boss-win"));
}

} // namespace
