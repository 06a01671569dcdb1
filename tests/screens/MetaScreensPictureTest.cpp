/*
 * Takes pictures of the screens around the levels, for a person to look at; it holds no
 * expectations of its own. For each combination of screen shape and language it boots a scene,
 * gives the player some belongings, then opens, pictures and closes one view after another. The
 * menu's equip page and the two reward reveals come last, as they need several taps or more than
 * one picture.
 */
#include "foundation/content/ClientData.h"
#include "foundation/content/IngredientData.h"
#include "foundation/presentation/UIManager.h"
#include "play/ClientManager.h"
#include "play/IngredientManager.h"
#include "play/LevelManager.h"
#include "progress/PlayerCollection.h"
#include "progress/RewardManager.h"
#include "support/ScreenScene.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace {

using testing_support::ScreenScene;

// Each picture is named from the tag, so runs for different shapes and languages do not share
// names. The views go through the global UIManager, so the scene must be alive and be the current
// one.
void Shoot(ScreenScene& scene, const std::string& tag)
{
    struct Shot
    {
        const char* view;
        std::any parameter;
        // Path of an object to tap once the view is open, or nullptr to picture the view as it
        // opens.
        const char* tap;
    };
    const auto client = morsel::ClientManager::Instance()->AllClients().front();
    const auto ingredient = morsel::IngredientManager::Instance()->AllIngredients().front();
    const std::vector<Shot> shots{
        {"collection", {}, nullptr},
        {"collection", {}, "Popup/TabViews/IngredientsTab/TabButton"},
        {"menu", {}, nullptr},
        {"menu", {}, "Popup/Content/MenuRecapView/Content/MenuCell"},
        {"missions", {}, nullptr},
        {"profile", {}, nullptr},
        {"client_details", client, nullptr},
        {"ingredient_details", ingredient, nullptr},
        {"tutorial", {}, nullptr},
        {"congratulations", {}, nullptr},
    };
    int index = 0;
    for (const Shot& shot : shots) {
        morsel::UIManager::Instance()->OpenViewAdditive(shot.view, shot.parameter);
        scene.Run(0.5f);
        if (shot.tap) {
            scene.TapOn(shot.view, shot.tap);
            scene.Run(0.6f);
        }
        // The running index keeps two shots of one view apart: 916-en-0-collection, then
        // 916-en-1-collection.
        scene.Picture(tag + "-" + std::to_string(index++) + "-" + shot.view);
        // Closed, with time to finish, so that this view does not show in the next picture.
        morsel::UIManager::Instance()->CloseView(shot.view);
        scene.Run(0.6f);
    }
    // The details of an ingredient picked on the menu's page of a type, with the equip button.
    morsel::UIManager::Instance()->OpenViewAdditive("menu", {});
    scene.Run(0.5f);
    scene.TapOn("menu", "Popup/Content/MenuRecapView/Content/MenuCell");
    scene.Run(0.6f);
    // The entry is taken by position, so this needs the selection page to be filled, which the tap
    // and the wait above bring about.
    scene.TapOn(
        ScreenScene::At("menu", "Popup/Content/MenuSelectionView/Scroll View/Viewport/Content").Child(0));
    scene.Run(0.6f);
    scene.Picture(tag + "-equip-ingredient_details");
    // Both views are open at this point, the details having been reached from the menu, so both
    // are closed before the rewards.
    morsel::UIManager::Instance()->CloseView("ingredient_details");
    morsel::UIManager::Instance()->CloseView("menu");
    scene.Run(0.6f);

    // The two pictures of this reward fall at about 0.4 and 3.4 seconds, one early in the reveal
    // and one late.
    morsel::RewardManager::Instance()->GetWorldRewards(*morsel::LevelManager::Instance()->Worlds().front());
    scene.Run(0.4f);
    scene.Picture(tag + "-reward-0");
    scene.Run(3.0f);
    scene.Picture(tag + "-reward-1");
    // Put away here so that the next reward starts on a screen of its own.
    scene.DismissReward();

    // A basket's pull, as its experience flows into the ingredient's gauge, and once done.
    morsel::RewardManager::Instance()->GetRandomIngredients(1, 0.5f, 0.5f, true);
    scene.Run(1.6f);
    scene.Picture(tag + "-reward-ingredient-0");
    scene.Run(3.0f);
    scene.Picture(tag + "-reward-ingredient-1");
    scene.DismissReward();
}

// Pictures of every screen around the levels, to look at beside the look of the in-level
// screen; run on demand with --gtest_also_run_disabled_tests.
TEST(MetaScreensPictureTest, DISABLED_EveryScreenInBothLanguagesAndThreeShapes)
{
    struct Shape
    {
        const char* tag;
        engine::ScreenInfo screen;
        std::string language;
    };
    const std::vector<Shape> shapes{
        {"916-en", {}, "en"},
        {"916-fr", {}, "fr"},
        {"34-en", {.width = 1080, .height = 1440, .safeArea = {0, 0, 1080, 1440}}, "en"},
        {"921-fr-notch", {.width = 1080, .height = 2520, .safeArea = {0, 60, 1080, 2340}}, "fr"},
    };
    // SHAPE narrows the run to one tag, such as 34-en. Unset, it gives a null pointer and each
    // shape is drawn; a value matching no tag draws nothing.
    const char* only = std::getenv("SHAPE");
    for (const Shape& shape : shapes) {
        if (only && std::string(only) != shape.tag)
            continue;
        // Built inside the loop, so one scene is destroyed before the next shape boots its own.
        ScreenScene scene({.screen = shape.screen, .language = shape.language});
        // Takes no scene argument and works on the game that is up, so it has to follow the
        // scene's construction.
        ScreenScene::MeetAndOwnSome();
        Shoot(scene, shape.tag);
    }
}

} // namespace
