/*
 * Checks the world carousel in its two modes. Opened freely, it has arrows, dragging and a close
 * button; opened with the tutorial's WorldChanged flag set, it is guided, and the gift of the
 * world just won is the way on. Claiming the gift clears the flag, shows the reward screen over
 * the carousel and, once that is dismissed, glides to the next world if there is one. The tests
 * set up progress directly in the player's data, so this must happen before the view opens.
 */
#include "screens/WorldSelectionView.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "foundation/content/LevelData.h"
#include "foundation/content/WorldData.h"
#include "play/LevelManager.h"
#include "progress/PlayerData.h"
#include "progress/PlayerInfo.h"
#include "progress/PlayerRewards.h"
#include "progress/PlayerTutorial.h"
#include "screens/cells/WorldSelectionCell.h"
#include "screens/widgets/Gift.h"
#include "screens/widgets/WorldSelectionCarousel.h"
#include "support/ScreenScene.h"

#include <gtest/gtest.h>

using namespace morsel;
using testing_support::ScreenScene;

namespace {

struct WorldSelectionViewTest : ::testing::Test
{
    // Declared first because the two references below are taken from player data that the scene
    // sets up.
    ScreenScene game;
    PlayerInfo& info = *PlayerData::Part<PlayerInfo>();
    PlayerTutorial& tutorial = *PlayerData::Part<PlayerTutorial>();

    void SetUp() override { ASSERT_TRUE(game.Show("home")); }
    WorldSelectionCarousel& Carousel()
    {
        return ScreenScene::At("world_selection", "Popup/Content/Carousel").Require<WorldSelectionCarousel>();
    }
    float Alpha(std::string_view path)
    {
        return ScreenScene::At("world_selection", path).Require<engine::CanvasGroup>().Alpha();
    }
    // The first world won in normal mode, and the second unlocked.
    void FinishFirstWorld()
    {
        // Appends the ids without clearing the list, so the last entry is the last level of the
        // first world. A test below relies on that.
        for (const auto& level : LevelManager::Instance()->Worlds().front()->Levels)
            info.CompletedLevels().push_back(level->Id);
        info.SetLastWorldIndex(1);
        info.SetLastLevelIndex(0);
    }
    // Finds a card by the index it carries, not by its place among the children. Answers null when
    // no card has that index, so callers that go on to use it should assert first.
    WorldSelectionCell* CellOf(int index)
    {
        std::vector<WorldSelectionCell*> cells;
        ScreenScene::At("world_selection", "Popup/Content/Carousel").GetComponentsInChildren(cells);
        for (WorldSelectionCell* cell : cells)
            if (cell->Index() == index)
                return cell;
        return nullptr;
    }
};

TEST_F(WorldSelectionViewTest, TheWorldButtonOpensTheCarouselOnTheChosenWorldWithItsArrows)
{
    ASSERT_TRUE(game.TapUntilShown("home", "SafeArea/WorldSelectionButton", "world_selection"));
    game.Run(0.3f);
    EXPECT_EQ(Carousel().ItemCount(), static_cast<int>(LevelManager::Instance()->Worlds().size()));
    EXPECT_EQ(Carousel().CurrentIndex(), 0);
    // The first world has none before it, so only the right arrow shows.
    EXPECT_FLOAT_EQ(Alpha("Popup/ButtonsContainer/LeftButton"), 0);
    EXPECT_FLOAT_EQ(Alpha("Popup/ButtonsContainer/RightButton"), 1);
    WorldSelectionCell* second = CellOf(1);
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->GetObject().Get("LockImage").ActiveSelf()) << "the second world waits behind a lock";
    EXPECT_FALSE(second->GetObject().Get("CompletionGauge").ActiveSelf());
    EXPECT_FALSE(second->GetObject().Get("RewardButton").ActiveSelf());
    EXPECT_TRUE(game.Picture("world_selection-en"));
}

TEST_F(WorldSelectionViewTest, AfterAWorldIsWonOnlyItsGiftReactsThenTheCarouselGlidesToTheNextWorld)
{
    FinishFirstWorld();
    tutorial.SetWorldChanged(true);
    // Home is already up from SetUp; passing through the loading screen makes it be shown anew,
    // now with the flag set.
    ASSERT_TRUE(game.Show("loading"));
    ASSERT_TRUE(game.Show("home"));
    ASSERT_TRUE(game.RunUntil([] { return ScreenScene::IsShown("world_selection"); }, 3))
        << "home opens it by itself";
    game.Run(0.3f);
    EXPECT_FLOAT_EQ(Alpha("Popup/ButtonsContainer"), 0);
    EXPECT_FALSE(Carousel().IsDragEnabled());
    EXPECT_FALSE(ScreenScene::At("world_selection", "Popup/CloseButton").ActiveSelf())
        << "no way out but the gift";

    WorldSelectionCell* first = CellOf(0);
    ASSERT_NE(first, nullptr);
    // Calls the card's handler directly, so it is the card that ignores the selection and not
    // something lying over it that stops the touch.
    first->OnSelection();
    EXPECT_TRUE(ScreenScene::View("world_selection")->IsOpened()) << "cards ignore taps while guided";
    Gift& gift = first->GetObject().Get<Gift>("RewardButton");
    EXPECT_FALSE(gift.IsOpen());

    game.TapOn(gift.GetObject());
    EXPECT_TRUE(gift.IsOpen());
    // The reward is recorded by the tap itself, before the reward screen appears.
    EXPECT_EQ(PlayerData::Part<PlayerRewards>()->WorldRewards().size(), 1u);
    // The reward screen shows the world's rewards over the carousel.
    ASSERT_TRUE(game.RunUntil([] { return ScreenScene::IsShown("reward"); }, 3));
    // The flag and the selected world have already changed while the reward screen is still up;
    // the carousel's move is checked only after it is dismissed.
    EXPECT_FALSE(tutorial.WorldChanged());
    EXPECT_EQ(info.SelectedWorldIndex(), 1);
    ASSERT_TRUE(game.DismissReward());
    game.Run(0.6f);
    EXPECT_EQ(Carousel().CurrentIndex(), 1);
    EXPECT_FLOAT_EQ(Alpha("Popup/ButtonsContainer"), 0)
        << "the arrows stay away: the player taps the new world";

    WorldSelectionCell* next = CellOf(1);
    ASSERT_NE(next, nullptr);
    game.TapOn(next->GetObject().Get("WorldImage"));
    game.Run(0.5f);
    EXPECT_FALSE(ScreenScene::View("world_selection")->IsOpened());
    // Tapping the card both closes the view and makes its world the current one, which home's
    // banner then names.
    EXPECT_EQ(LevelManager::Instance()->CurrentWorld(), LevelManager::Instance()->Worlds()[1]);
    EXPECT_EQ(
        ScreenScene::At("home", "SafeArea/WorldSelectionButton/Banner/Text").Require<engine::Label>().Text(),
        LevelManager::Instance()->Worlds()[1]->Name);
}

TEST_F(WorldSelectionViewTest, AGuidedOpeningWithNoGiftLeftToClaimEndsTheGuidedState)
{
    FinishFirstWorld();
    // Kept so that the second pass can put back the id that the first pass overwrites.
    const std::string won = info.CompletedLevels().back();
    for (const char* why : {"a level renamed since it was won", "the gift claimed already"}) {
        if (std::string_view(why).starts_with("a level")) {
            // With one id no longer matching, the first world does not count as fully won, so it
            // has no gift to offer.
            info.CompletedLevels().back() = "renamed";
        } else {
            info.CompletedLevels().back() = won;
            // Claims the gift ahead of the opening. This brings up the reward screen, which has to
            // be dismissed before the carousel is opened.
            PlayerData::Part<PlayerRewards>()->GetWorldReward(*LevelManager::Instance()->Worlds().front());
            ASSERT_TRUE(game.DismissReward());
        }
        tutorial.SetWorldChanged(true);
        // Done after the flag is set, so the false found in the store below can only have been
        // saved by this opening.
        game.store.SetString("playerTutorial", "");
        morsel::UIManager::Instance()->OpenViewAdditive("world_selection");
        ASSERT_TRUE(game.RunUntil([] { return ScreenScene::IsShown("world_selection"); }, 3)) << why;
        EXPECT_FALSE(tutorial.WorldChanged()) << why;
        EXPECT_NE(game.store.GetString("playerTutorial").find(R"("WorldChanged":false)"), std::string::npos)
            << why << ": saved";
        EXPECT_FLOAT_EQ(Alpha("Popup/ButtonsContainer"), 1) << why;
        EXPECT_TRUE(Carousel().IsDragEnabled()) << why;
        EXPECT_TRUE(ScreenScene::At("world_selection", "Popup/CloseButton").ActiveSelf()) << why;
        // Closes the view and lets it finish, so the second pass gets a fresh opening.
        morsel::UIManager::Instance()->CloseView("world_selection");
        game.Run(0.6f);
    }
}

TEST_F(WorldSelectionViewTest, AfterTheLastWorldTheArrowsAndTheWaysOutComeBackWithoutAScroll)
{
    const auto& worlds = LevelManager::Instance()->Worlds();
    const int last = static_cast<int>(worlds.size()) - 1;
    for (const auto& world : worlds)
        for (const auto& level : world->Levels)
            info.CompletedLevels().push_back(level->Id);
    // Progress stands one past the end. With three worlds, last is 2 and this is 3, an index that
    // no world has.
    info.SetLastWorldIndex(last + 1);
    // The carousel opens on the selected world, so this puts the last card, the one with the gift,
    // in the middle.
    info.SetSelectedWorldIndex(last);
    tutorial.SetWorldChanged(true);
    morsel::UIManager::Instance()->OpenViewAdditive("world_selection");
    ASSERT_TRUE(game.RunUntil([] { return ScreenScene::IsShown("world_selection"); }, 3));
    game.Run(0.5f);
    ASSERT_EQ(Carousel().CurrentIndex(), last);
    EXPECT_FALSE(Carousel().IsDragEnabled());

    game.TapOn(CellOf(last)->GetObject().Get("RewardButton"));
    ASSERT_TRUE(game.RunUntil([] { return ScreenScene::IsShown("reward"); }, 3));
    EXPECT_EQ(info.SelectedWorldIndex(), last) << "no world after the last one";
    ASSERT_TRUE(game.DismissReward());
    game.Run(0.3f);
    // There is nowhere to glide, so the controls must return without waiting for a scroll to end.
    EXPECT_EQ(Carousel().CurrentIndex(), last);
    EXPECT_FLOAT_EQ(Alpha("Popup/ButtonsContainer"), 1);
    EXPECT_TRUE(Carousel().IsDragEnabled());
    EXPECT_TRUE(ScreenScene::At("world_selection", "Popup/CloseButton").ActiveSelf());
    game.TapOn("world_selection", "Popup/CloseButton");
    game.Run(0.6f);
    EXPECT_FALSE(ScreenScene::View("world_selection")->IsOpened());
}

TEST_F(WorldSelectionViewTest, CardsLeanAndShrinkAwayFromTheMiddle)
{
    morsel::UIManager::Instance()->OpenViewAdditive("world_selection");
    ASSERT_TRUE(game.RunUntil([] { return ScreenScene::IsShown("world_selection"); }, 3));
    WorldSelectionCell& cell = *CellOf(0);
    // Position runs from 0 at one edge to 1 at the other, with 0.5 in the middle. At 0.5 a card is
    // upright at full size; at both edges it shrinks to 0.8 and leans 30 degrees, with opposite
    // signs.
    for (const auto& [position, scale, degrees] :
         {std::tuple{0.5f, 1.0f, 0.0f}, {0.0f, 0.8f, 30.0f}, {1.0f, 0.8f, -30.0f}}) {
        cell.OnPositionUpdated(position);
        EXPECT_NEAR(cell.Rect().LocalScale().x, scale, 1e-4f) << position;
        // glm gives the roll in radians, hence the conversion and the wider tolerance than for the
        // scale.
        EXPECT_NEAR(glm::degrees(glm::roll(cell.Rect().Rotation())), degrees, 1e-3f) << position;
    }
}

} // namespace
