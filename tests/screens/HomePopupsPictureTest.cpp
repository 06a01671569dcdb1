/*
 * Takes pictures of the popups over the home screen, and of the settings over a level, for six
 * pairs of screen shape and language. The test builds a new ScreenScene for each pair, gives the
 * player some progress, and hands Shoot a list of Shots to work through. Apart from home having to
 * show, nothing is asserted: the result is the pictures.
 */
#include "foundation/content/LevelData.h"
#include "foundation/content/WorldData.h"
#include "foundation/presentation/UIManager.h"
#include "play/LevelManager.h"
#include "progress/PlayerInfo.h"
#include "support/ScreenScene.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace {

using testing_support::ScreenScene;

struct Shot
{
    const char* name;
    const char* view;
    // Passed on as the view's parameter; {} makes an empty one, which is not the same as the false
    // given for "shop-videos".
    std::any parameter;
    std::vector<const char*> taps;
};

// Opens, taps in the listed order, takes the picture and closes, with 0.6 s after each change so
// that it has settled. The file name joins tag and shot: "916-en" and "menu" give "916-en-menu".
void Shoot(ScreenScene& scene, const std::string& tag, const std::vector<Shot>& shots)
{
    for (const Shot& shot : shots) {
        morsel::UIManager::Instance()->OpenViewAdditive(shot.view, shot.parameter);
        scene.Run(0.6f);
        for (const char* tap : shot.taps) {
            scene.TapOn(shot.view, tap);
            scene.Run(0.6f);
        }
        scene.Picture(tag + "-" + shot.name);
        morsel::UIManager::Instance()->CloseView(shot.view);
        scene.Run(0.6f);
    }
}

// Pictures of the popups around the levels that hold the player's things and choices, in every
// shape and language the game supports; run on demand with --gtest_also_run_disabled_tests
// (SHAPE=<tag> for one of them).
TEST(HomePopupsPictureTest, DISABLED_EachPopupInBothLanguagesAndThreeShapes)
{
    struct Shape
    {
        const char* tag;
        engine::ScreenInfo screen;
        std::string language;
    };
    // The safe area leaves 44 free at one end and 1050 - 44 - 972 = 34 at the other.
    const engine::ScreenInfo tall{.width = 450, .height = 1050, .safeArea = {0, 44, 450, 972}};
    const engine::ScreenInfo phone{.width = 540, .height = 960, .safeArea = {0, 0, 540, 960}};
    const engine::ScreenInfo tablet{.width = 768, .height = 1024, .safeArea = {0, 0, 768, 1024}};
    const std::vector<Shape> shapes{
        {"916-en", phone, "en"},      {"916-fr", phone, "fr"}, {"921-en-notch", tall, "en"},
        {"921-fr-notch", tall, "fr"}, {"34-en", tablet, "en"}, {"34-fr", tablet, "fr"},
    };
    // Null when the variable is not set, and then no shape is skipped; a value that matches no tag
    // skips them all.
    const char* only = std::getenv("SHAPE");
    for (const Shape& shape : shapes) {
        if (only && std::string(only) != shape.tag)
            continue;
        ScreenScene scene({.screen = shape.screen, .language = shape.language, .developmentBuild = true});
        // The player's things are put in place before home and the popups open, so that they have
        // something to show.
        ScreenScene::MeetAndOwnSome();
        morsel::PlayerData::Part<morsel::PlayerInfo>()->Upgrades().push_back(morsel::UpgradeType::GRID1);
        ASSERT_TRUE(scene.Show("home"));
        Shoot(scene, shape.tag,
              {
                  {"collection-clients", "collection", {}, {}},
                  {"collection-ingredients", "collection", {}, {"Popup/TabViews/IngredientsTab/TabButton"}},
                  {"menu", "menu", {}, {}},
                  {"menu-selection", "menu", {}, {"Popup/Content/MenuRecapView/Content/MenuCell"}},
                  {"shop", "shop", {}, {}},
                  {"shop-videos", "shop", false, {}},
                  {"settings", "settings", {}, {}},
                  {"upgrades", "upgrades", {}, {}},
                  {"consent", "consent", {}, {}},
              });
        const std::shared_ptr<const morsel::LevelData> level =
            morsel::LevelManager::Instance()->Worlds().front()->Levels.front();
        // Replaces home by a running level, as the settings are pictured once more from there.
        morsel::UIManager::Instance()->OpenView("game", level);
        scene.Run(1.5f);
        Shoot(scene, shape.tag, {{"settings-level", "settings", {}, {}}});
    }
}

} // namespace
