#include "foundation/content/IngredientData.h"
#include "foundation/content/RewardData.h"
#include "play/IngredientManager.h"
#include "play/LevelManager.h"
#include "progress/PlayerCurrency.h"
#include "progress/PlayerInfo.h"
#include "progress/RewardManager.h"
#include "screens/LevelSelectionView.h"
#include "screens/cells/LevelSelectionCell.h"
#include "support/ScreenScene.h"

#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>

namespace {

using testing_support::ScreenScene;

struct Shape
{
    const char* tag;
    engine::ScreenInfo screen;
};

// The phone shapes the game meets, at their usual sizes: 9:16, a tall 9:21 with a notch, and a
// 3:4 tablet.
const Shape kShapes[] = {
    {"916", {.width = 540, .height = 960, .safeArea = {0, 0, 540, 960}}},
    {"921-notch", {.width = 450, .height = 1050, .safeArea = {0, 40, 450, 970}}},
    {"34", {.width = 768, .height = 1024, .safeArea = {0, 0, 768, 1024}}},
};

void ShowPopup(ScreenScene& game, const char* view, std::any parameter, const std::string& name)
{
    morsel::UIManager::Instance()->OpenViewAdditive(view, std::move(parameter));
    ASSERT_TRUE(game.RunUntil([&] { return ScreenScene::IsShown(view); }, 3)) << view;
    game.Run(0.5f);
    EXPECT_TRUE(game.Picture(name));
}

// The loading, home, level selection, energy offer and reward screens at every shape and in
// both languages, to be looked at beside the in-level screen; slow, and only for looking: run
// it with --gtest_also_run_disabled_tests.
TEST(HubScreensPictureTest, DISABLED_AtEveryShapeAndInBothLanguages)
{
    const char* only = std::getenv("SHAPE");
    for (const Shape& shape : kShapes)
        for (const char* language : {"en", "fr"}) {
            if (only && std::string(only) != shape.tag)
                continue;
            // A long name and a long world effect, the worst each screen has to hold.
            ScreenScene game({.screen = shape.screen,
                              .language = language,
                              .saved = {{"playerInfo", R"({"Name":"Wolfgang-Amadeus <b>{0}"})"}}});
            const std::string suffix = fmt::format("{}-{}", shape.tag, language);
            morsel::UIManager::Instance()->OpenView("loading");
            game.Run(0.5f);
            EXPECT_TRUE(game.Picture("loading-" + suffix));
            ASSERT_TRUE(game.Show("home"));
            game.Run(0.5f);
            EXPECT_TRUE(game.Picture("home-" + suffix));
            // Energy spent, with its refill under way, and then unlimited: the purse hides.
            auto& purse = *morsel::PlayerData::Part<morsel::PlayerCurrency>();
            purse.Remove(morsel::CurrencyType::ENERGY, 3);
            game.Run(0.5f);
            EXPECT_TRUE(game.Picture("home_refill-" + suffix));

            auto& levels = *morsel::LevelManager::Instance();
            ShowPopup(game, "level_selection", levels.CurrentWorld().get(), "level_selection-" + suffix);
            morsel::UIManager::Instance()->CloseView("level_selection");
            game.Run(0.5f);
            // A world with an effect, its most crowded level opened.
            const auto& world = *levels.Worlds()[3];
            levels.SetCurrentWorld(world);
            ShowPopup(game, "level_selection", &world, "level_selection_effect-" + suffix);
            auto& cells = ScreenScene::ViewAs<morsel::LevelSelectionView>("level_selection").Cells();
            cells.back()->Expand(true, false);
            game.Run(0.5f);
            EXPECT_TRUE(game.Picture("level_selection_effect-open-" + suffix));
            morsel::UIManager::Instance()->CloseView("level_selection");
            levels.SetCurrentWorld(*levels.Worlds().front());
            game.Run(0.5f);
            // The first world won, its first level won in the hard mode too: the hard cards.
            auto& info = *morsel::PlayerData::Part<morsel::PlayerInfo>();
            const auto& first = *levels.Worlds().front();
            for (const auto& level : first.Levels)
                info.CompletedLevels().push_back(level->Id);
            info.CompletedHardLevels().push_back(first.Levels.front()->Id);
            info.SetLastWorldIndex(std::max(info.LastWorldIndex(), 1));
            info.SelectHardMode(first.Id, true);
            ShowPopup(game, "level_selection", &first, "level_selection_hard-" + suffix);
            morsel::UIManager::Instance()->CloseView("level_selection");
            info.SelectHardMode(first.Id, false);
            game.Run(0.5f);
            ShowPopup(game, "message_energy", {}, "message_energy-" + suffix);
            morsel::UIManager::Instance()->CloseView("message_energy");
            game.Run(0.5f);

            const auto ingredient = morsel::IngredientManager::Instance()->AllIngredients().back();
            morsel::RewardManager::Instance()->GetReward(
                std::make_shared<const morsel::RewardData>(
                    ingredient->Id, morsel::RewardType::INGREDIENT, morsel::CurrencyType::NONE,
                    morsel::UpgradeType::NONE, ingredient->Name, std::nullopt, 60),
                true);
            game.Run(3.5f);
            EXPECT_TRUE(game.Picture("reward-" + suffix));
            ASSERT_TRUE(game.DismissReward());
        }
}

} // namespace
