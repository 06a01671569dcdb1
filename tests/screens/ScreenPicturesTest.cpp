#include "play/LevelManager.h"
#include "support/ScreenScene.h"

#include <gtest/gtest.h>

using namespace morsel;
using testing_support::ScreenScene;

namespace {

// The screens around the levels drawn at the phone shapes the game meets, in both languages,
// to be looked at beside the in-level screen: 9:16, a tall 9:21 with a notch, and a 3:4 tablet.
struct Format
{
    const char* name;
    engine::ScreenInfo screen;
};

const Format kFormats[] = {
    {"9x16", {}},
    {"9x21-notch", {.width = 1080, .height = 2520, .safeArea = {0, 90, 1080, 2310}}},
    {"3x4", {.width = 1080, .height = 1440, .safeArea = {0, 0, 1080, 1440}}},
};

// Slow, and only for looking: run it with --gtest_also_run_disabled_tests.
TEST(ScreenPicturesTest, DISABLED_TheCrowdedScreensAtEveryShapeAndInBothLanguages)
{
    for (const Format& format : kFormats)
        for (const char* language : {"en", "fr"}) {
            ScreenScene game({.screen = format.screen, .language = language});
            ASSERT_TRUE(game.Show("home"));
            const std::string suffix = fmt::format("{}-{}", format.name, language);
            EXPECT_TRUE(game.Picture("home-" + suffix));
            for (const char* view :
                 {"level_selection", "shop", "settings", "world_selection", "message_energy"}) {
                std::any parameter;
                if (std::string(view) == "level_selection")
                    parameter = LevelManager::Instance()->CurrentWorld().get();
                UIManager::Instance()->OpenViewAdditive(view, parameter);
                ASSERT_TRUE(game.RunUntil([&] { return ScreenScene::IsShown(view); }, 3)) << view;
                EXPECT_TRUE(game.Picture(fmt::format("{}-{}", view, suffix)));
                UIManager::Instance()->CloseView(view);
                game.Run(0.4f);
            }
        }
}

} // namespace
