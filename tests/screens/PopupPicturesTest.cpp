#include "foundation/boot/GameManager.h"
#include "foundation/content/ClientData.h"
#include "foundation/content/IngredientData.h"
#include "foundation/content/LevelData.h"
#include "foundation/content/MissionData.h"
#include "foundation/content/WorldData.h"
#include "foundation/presentation/UIManager.h"
#include "play/ClientManager.h"
#include "play/IngredientManager.h"
#include "play/LevelManager.h"
#include "progress/PlayerCollection.h"
#include "progress/PlayerInfo.h"
#include "progress/PlayerMissions.h"
#include "support/ScreenScene.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace {

using testing_support::ScreenScene;

// A player half way: the first world won, a long name, a client met with its card, one mission
// done and one slot free, so that every popup shows its fullest state.
void FillPlayer()
{
    auto& info = *morsel::PlayerData::Part<morsel::PlayerInfo>();
    for (const auto& level : morsel::LevelManager::Instance()->Worlds().front()->Levels)
        info.CompletedLevels().push_back(level->Id);
    info.SetLastWorldIndex(1);
    info.SetName("Wwwwwwwwwwwwwwww");
    auto& collection = *morsel::PlayerData::Part<morsel::PlayerCollection>();
    const auto& clients = morsel::ClientManager::Instance()->AllClients();
    collection.EncounterClient(clients.front()->Id);
    collection.AddClientCard(clients.front()->Id);
    const auto& ingredients = morsel::IngredientManager::Instance()->AllIngredients();
    collection.IncreaseIngredientXp(ingredients.front()->Id, 40);
    auto& missions = *morsel::PlayerData::Part<morsel::PlayerMissions>();
    const auto current = missions.GetMissions();
    missions.RemoveMission(current.back());
    missions.IncreaseProgression(current.front()->Type, current.front()->Amount);
}

void Shoot(ScreenScene& scene, const std::string& tag)
{
    struct Shot
    {
        const char* view;
        std::any parameter;
        bool equippable = false; // as on the equipped menu's selection page
    };
    const auto& clients = morsel::ClientManager::Instance()->AllClients();
    const auto& ingredients = morsel::IngredientManager::Instance()->AllIngredients();
    const auto& obstacles = morsel::IngredientManager::Instance()->AllObstacles();
    const auto mission = morsel::PlayerData::Part<morsel::PlayerMissions>()->GetMissions().front();
    const std::vector<Shot> shots{
        {"world_selection", {}},
        {"missions", {}},
        {"mission_notification", mission},
        {"profile", {}},
        {"client_details", clients.front()},
        {"client_details", clients.back()},
        {"ingredient_details", ingredients.front()},
        {"ingredient_details", obstacles.front()},
        {"ingredient_details", ingredients.back(), true},
    };
    scene.Run(3.0f); // the banner of the mission done above goes first
    int index = 0;
    for (const Shot& shot : shots) {
        morsel::GameManager::Instance()->SetIngredientEquippable(shot.equippable);
        morsel::UIManager::Instance()->OpenViewAdditive(shot.view, shot.parameter);
        scene.Run(0.6f);
        scene.Picture(tag + "-" + std::to_string(index++) + "-" + shot.view);
        morsel::UIManager::Instance()->CloseView(shot.view);
        scene.Run(0.6f);
    }
    // During a level the client popup is shorter, without its card, and no ingredient can be
    // equipped.
    morsel::GameManager::Instance()->SetIngredientEquippable(false);
    scene.Show("game", std::shared_ptr<const morsel::LevelData>(
                           morsel::LevelManager::Instance()->Worlds().front()->Levels.front()));
    for (const Shot& shot :
         {Shot{"client_details", clients.front()}, Shot{"ingredient_details", ingredients.front()}}) {
        morsel::UIManager::Instance()->OpenViewAdditive(shot.view, shot.parameter);
        scene.Run(0.6f);
        scene.Picture(tag + "-" + std::to_string(index++) + "-level-" + shot.view);
        morsel::UIManager::Instance()->CloseView(shot.view);
        scene.Run(0.6f);
    }
}

// Pictures of the world selection, missions, profile and details popups in both languages and
// three shapes, the tallest with a notch; run on demand with --gtest_also_run_disabled_tests.
TEST(PopupPicturesTest, DISABLED_EachPopupInBothLanguagesAndThreeShapes)
{
    struct Shape
    {
        const char* tag;
        engine::ScreenInfo screen;
    };
    const std::vector<Shape> shapes{
        {"916", {.width = 540, .height = 960, .safeArea = {0, 0, 540, 960}}},
        {"921-notch", {.width = 450, .height = 1050, .safeArea = {0, 0, 450, 1010}}},
        {"34", {.width = 768, .height = 1024, .safeArea = {0, 0, 768, 1024}}},
    };
    const char* only = std::getenv("SHAPE");
    for (const Shape& shape : shapes) {
        for (const char* language : {"en", "fr"}) {
            const std::string tag = std::string(shape.tag) + "-" + language;
            if (only && std::string(only) != tag)
                continue;
            ScreenScene scene({.screen = shape.screen, .language = language});
            FillPlayer();
            Shoot(scene, tag);
        }
    }
}

} // namespace
