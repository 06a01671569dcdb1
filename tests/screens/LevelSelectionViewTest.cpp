#include "screens/LevelSelectionView.h"

#include "engine/ui/Label.h"
#include "foundation/content/LevelData.h"
#include "foundation/content/WorldData.h"
#include "play/LevelManager.h"
#include "progress/PlayerCurrency.h"
#include "progress/PlayerData.h"
#include "progress/PlayerInfo.h"
#include "screens/cells/LevelSelectionCell.h"
#include "support/ScreenScene.h"

#include <gtest/gtest.h>

using namespace morsel;
using testing_support::ScreenScene;

namespace {

struct LevelSelectionViewTest : ::testing::Test
{
    ScreenScene game;

    void SetUp() override
    {
        ASSERT_TRUE(game.Show("home"));
        game.services.AnalyticsRecord().SetCollectionEnabled(true);
    }
    LevelSelectionView& Selection() { return ScreenScene::ViewAs<LevelSelectionView>("level_selection"); }
    PlayerCurrency& Purse() { return *PlayerData::Part<PlayerCurrency>(); }
    bool OpenByTouch() { return game.TapUntilShown("home", "SafeArea/PlayButton", "level_selection"); }
};

TEST_F(LevelSelectionViewTest, TheHomePlayButtonListsTheWorldsLevelsWithTheNextToBeatExpanded)
{
    ASSERT_TRUE(OpenByTouch());
    const auto world = LevelManager::Instance()->CurrentWorld();
    const auto& cells = Selection().Cells();
    ASSERT_EQ(cells.size(), world->Levels.size());
    for (std::size_t i = 0; i < cells.size(); ++i) {
        EXPECT_EQ(cells[i]->Level()->Id, world->Levels[i]->Id);
        EXPECT_EQ(cells[i]->IsExpanded(), i == 0) << i;
        EXPECT_FLOAT_EQ(cells[i]->Rect().SizeDelta().y, i == 0 ? 450 : 125) << i;
    }
    EXPECT_EQ(cells[0]->GetObject().Get<engine::Label>("TitleText").Text(), world->Levels[0]->Name);
    EXPECT_EQ(cells[0]->GetObject().Get<engine::Label>("PlayButton/Text").Text(), "<sprite=2>1");
    EXPECT_TRUE(game.Picture("level_selection-en"));
}

TEST_F(LevelSelectionViewTest, PlayingSpendsTheEnergyOpensTheLevelAndReportsItsStart)
{
    Purse().Add(CurrencyType::ENERGY, 5);
    const int energy = Purse().Get(CurrencyType::ENERGY);
    ASSERT_TRUE(OpenByTouch());
    const LevelSelectionCell& first = *Selection().Cells().front();
    game.TapOn(first.GetObject().Get("PlayButton"));
    game.Run(0.5f);
    EXPECT_EQ(Purse().Get(CurrencyType::ENERGY), energy - 1);
    EXPECT_FALSE(ScreenScene::View("level_selection")->IsOpened());
    const auto& events = game.services.AnalyticsRecord().Events();
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back().name, "level_start");
    EXPECT_EQ(std::get<std::string>(events.back().parameters.at(0).value), first.Level()->Id);
}

TEST_F(LevelSelectionViewTest, WithoutEnergyTheOfferOpensOverTheCardsAndNothingIsSpent)
{
    Purse().Add(CurrencyType::ENERGY, -Purse().Get(CurrencyType::ENERGY));
    ASSERT_TRUE(OpenByTouch());
    game.TapOn(Selection().Cells().front()->GetObject().Get("PlayButton"));
    ASSERT_TRUE(game.RunUntil([] { return ScreenScene::IsShown("message_energy"); }, 3));
    EXPECT_TRUE(ScreenScene::IsShown("level_selection"));
    EXPECT_EQ(Purse().Get(CurrencyType::ENERGY), 0);
    EXPECT_TRUE(game.Picture("message_energy-en"));

    // Diamonds buy five points; the offer closes and the level waits for the player.
    Purse().Add(CurrencyType::DIAMOND, 60);
    EXPECT_NE(ScreenScene::At("message_energy", "Popup/DiamondButton/Text")
                  .Require<engine::Label>()
                  .Text()
                  .find("<sprite=1>60"),
              std::string::npos);
    game.TapOn("message_energy", "Popup/DiamondButton");
    game.Run(0.5f);
    EXPECT_EQ(Purse().Get(CurrencyType::DIAMOND), 10);
    EXPECT_EQ(Purse().Get(CurrencyType::ENERGY), 5);
    EXPECT_FALSE(ScreenScene::View("message_energy")->IsOpened());
    EXPECT_TRUE(ScreenScene::IsShown("level_selection"));
}

TEST_F(LevelSelectionViewTest, ExpandingACardCollapsesTheOpenOneAndAnOpenCardIgnoresTaps)
{
    PlayerInfo& info = *PlayerData::Part<PlayerInfo>();
    const auto world = LevelManager::Instance()->CurrentWorld();
    ASSERT_GE(world->Levels.size(), 3u);
    info.CompletedLevels().push_back(world->Levels[0]->Id);
    info.SetLastLevelIndex(1);
    ASSERT_TRUE(OpenByTouch());
    auto& cells = Selection().Cells();
    EXPECT_TRUE(cells[1]->IsExpanded());
    EXPECT_TRUE(cells[0]->GetObject().Get("CompleteImage").ActiveSelf());
    // The next level to beat is snapped to the top: the one before it lies above, out of view.
    cells[0]->OnCellClick();
    game.Run(0.3f);
    EXPECT_TRUE(cells[0]->IsExpanded());
    EXPECT_FALSE(cells[1]->IsExpanded());
    EXPECT_FLOAT_EQ(cells[1]->Rect().SizeDelta().y, 125);
    const auto haptics = game.services.HapticsRecord().Played().size();
    cells[0]->OnCellClick();
    game.Run(0.3f);
    EXPECT_TRUE(cells[0]->IsExpanded());
    EXPECT_EQ(game.services.HapticsRecord().Played().size(), haptics) << "an open card ignores the tap";
}

} // namespace
