/*
 * Checks the home screen: the popups its buttons open, the name and world it shows, and the views
 * it opens by itself depending on the player's progress. Tests prepare that progress first,
 * through the saved data given to ScreenScene or through PlayerInfo, because home acts on it when
 * it is shown. They then show "home" and wait for the expected view or read objects by path. Cases
 * that differ in progress, screen or language each get a new scene.
 */
#include "screens/HomeView.h"

#include "engine/ui/Label.h"
#include "foundation/content/LevelData.h"
#include "foundation/content/WorldData.h"
#include "play/LevelManager.h"
#include "progress/PlayerData.h"
#include "progress/PlayerInfo.h"
#include "progress/SaveManager.h"
#include "support/ScreenScene.h"

#include <gtest/gtest.h>

using namespace morsel;
using testing_support::ScreenScene;

namespace {

// Builds the saved tutorial state as JSON. Doubled braces come out as single ones, and the flag is
// the first value filled in although it is the second parameter: Tutorial(1, true) gives
// "WorldChanged":true and "CurrentPhase":1.
std::string Tutorial(int phase, bool worldChanged)
{
    return fmt::format(R"({{"WorldChanged":{},"ShownCongratulations":false,"CurrentPhase":{}}})",
                       worldChanged, phase);
}

TEST(HomeViewTest, EveryButtonOpensItsPopupOverTheHomeScreen)
{
    ScreenScene game;
    ASSERT_TRUE(game.Show("home"));
    struct Case
    {
        const char* button;
        const char* view;
    };
    for (const Case& item :
         {Case{"PlayButton", "level_selection"}, Case{"WorldSelectionButton", "world_selection"},
          Case{"TopButtons/MissionsContainer/MissionsButton", "missions"},
          Case{"TopButtons/CollectionContainer/CollectionButton", "collection"}, Case{"MenuButton", "menu"},
          Case{"ShopButton", "shop"}, Case{"UpgradesButton", "upgrades"}, Case{"SettingsButton", "settings"},
          Case{"ProfileButton", "profile"}}) {
        EXPECT_TRUE(game.TapUntilShown("home", std::string("SafeArea/") + item.button, item.view))
            << item.button;
        EXPECT_TRUE(ScreenScene::IsShown("home")) << item.view << " opens over it";
        // Closed before the next round, so that the popup does not lie over the next button.
        UIManager::Instance()->CloseView(item.view);
        game.Run(0.5f);
    }
    EXPECT_FALSE(ScreenScene::At("home", "SafeArea/ShopButton/Notification").ActiveSelf()) << "never shown";
    // Only holds after the loop, which has opened the collection.
    EXPECT_FALSE(
        ScreenScene::At("home", "SafeArea/TopButtons/CollectionContainer/CollectionButton/Notification")
            .ActiveSelf())
        << "the collection's badge goes once it was opened";
}

TEST(HomeViewTest, ThePlayersNameIsShownAsWrittenAndTheWorldsHardModeIsTakenOnOpening)
{
    ScreenScene game;
    PlayerInfo& info = *PlayerData::Part<PlayerInfo>();
    // Holds rich text tags, a format placeholder and an ampersand: each would come out changed if
    // the name were parsed or used as a format.
    info.SetName("<b>{0}</b> & co");
    const auto world = LevelManager::Instance()->CurrentWorld();
    info.SelectHardMode(world->Id, true);
    // Set against the player's choice for the world, so that hard mode can only be on below if
    // opening home took it over.
    LevelManager::Instance()->SetIsHardMode(false);
    ASSERT_TRUE(game.Show("home"));
    auto& name = ScreenScene::At("home", "SafeArea/ProfileButton/Username").Require<engine::Label>();
    EXPECT_EQ(name.Text(), "<b>{0}</b> & co");
    EXPECT_FALSE(name.IsRichText());
    EXPECT_TRUE(LevelManager::Instance()->IsHardMode());
    EXPECT_EQ(
        ScreenScene::At("home", "SafeArea/WorldSelectionButton/Banner/Text").Require<engine::Label>().Text(),
        world->Name);
    // The label is read without running a frame in between, so the change has to reach it within
    // SetName.
    info.SetName("Momo");
    EXPECT_EQ(name.Text(), "Momo") << "a new name shows at once";
    // Sixteen wide letters; the text must fit its box with at most 1 unit to spare for rounding.
    info.SetName("WWWWWWWWWWWWWWWW");
    game.Run(0.1f);
    EXPECT_LE(name.PreferredSize().x, name.Rect().Size().x + 1) << "the longest name in wide letters";
}

TEST(HomeViewTest, AWorldChangeOpensTheWorldsAndTheHomeTutorialOpensOverThem)
{
    // Phase 1 with a changed world makes home open two views, the worlds and the tutorial.
    ScreenScene game({.saved = {{"playerTutorial", Tutorial(1, true)}}});
    ASSERT_TRUE(game.Show("home"));
    ASSERT_TRUE(game.RunUntil([] { return ScreenScene::IsShown("tutorial"); }, 3));
    ASSERT_TRUE(ScreenScene::View("world_selection")->IsOpened());
    // Among siblings the later one is drawn on top, so the tutorial needs the higher index.
    EXPECT_GT(ScreenScene::View("tutorial")->GetObject().SiblingIndex(),
              ScreenScene::View("world_selection")->GetObject().SiblingIndex());
    EXPECT_FALSE(ScreenScene::View("congratulations")->IsOpened());
}

// The home part of the tutorial lights each button through a hole placed for it: at every screen
// shape the hole holds the whole button.
TEST(HomeViewTest, TheTutorialsHolesHoldTheirButtonsAtEveryScreenShape)
{
    // Pairs a mask placeholder of the tutorial view with the home button it has to surround.
    struct Hole
    {
        const char* placeholder;
        const char* button;
    };
    const Hole holes[] = {
        {"HomeMenu", "MenuButton"},
        {"HomeShop", "ShopButton"},
        {"HomeStart", "PlayButton"},
        {"HomeProfile", "ProfileButton"},
        {"HomeCollection", "TopButtons/CollectionContainer/CollectionButton"},
    };
    for (const engine::ScreenInfo& screen :
         {engine::ScreenInfo{.width = 540, .height = 960, .safeArea = {0, 0, 540, 960}},
          engine::ScreenInfo{.width = 450, .height = 1050, .safeArea = {0, 40, 450, 970}},
          engine::ScreenInfo{.width = 768, .height = 1024, .safeArea = {0, 0, 768, 1024}}}) {
        // No world change here, so the worlds do not open over home.
        ScreenScene game({.screen = screen, .saved = {{"playerTutorial", Tutorial(1, false)}}});
        ASSERT_TRUE(game.Show("home"));
        ASSERT_TRUE(game.RunUntil([] { return ScreenScene::IsShown("tutorial"); }, 3));
        for (const Hole& hole : holes) {
            const auto outer =
                ScreenScene::At("tutorial", std::string("SafeArea/Placeholders/Masks/") + hole.placeholder)
                    .Rect()
                    .WorldCorners();
            const auto inner =
                ScreenScene::At("home", std::string("SafeArea/") + hole.button).Rect().WorldCorners();
            // Corner 0 of the hole must lie at or below and left of the button's, corner 2 at or
            // above and right of it, with 1 unit of tolerance: for a button from 100 to 200, a
            // hole from 101 to 199 still passes and one from 102 does not.
            EXPECT_LE(outer[0].x, inner[0].x + 1) << screen.width << " " << hole.placeholder;
            EXPECT_LE(outer[0].y, inner[0].y + 1) << screen.width << " " << hole.placeholder;
            EXPECT_GE(outer[2].x, inner[2].x - 1) << screen.width << " " << hole.placeholder;
            EXPECT_GE(outer[2].y, inner[2].y - 1) << screen.width << " " << hole.placeholder;
        }
    }
}

TEST(HomeViewTest, TheCongratulationsOpenOnceEveryWorldIsDone)
{
    ScreenScene game;
    // One past the last valid index: with 5 worlds, numbered 0 to 4, this sets 5.
    PlayerData::Part<PlayerInfo>()->SetLastWorldIndex(
        static_cast<int>(LevelManager::Instance()->Worlds().size()));
    ASSERT_TRUE(game.Show("home"));
    EXPECT_TRUE(game.RunUntil([] { return ScreenScene::IsShown("congratulations"); }, 3));
}

TEST(HomeViewTest, TheReviewPromptStartsFromTwelveLevelsWonUntilOneFlowSucceeded)
{
    struct Case
    {
        int levels;
        std::string requestError;
        int requests;
        bool saw;
    };
    // 11 levels are one short, so nothing is requested. At 12 a request is made, but a failed one
    // must not be remembered as seen; only the one that succeeds sets the saved flag.
    for (const Case& item : {Case{11, "", 0, false}, Case{12, "NoStore", 1, false}, Case{12, "", 1, true}}) {
        ScreenScene game;
        // Set before home is shown, as the request is made on opening.
        game.services.ReviewRecord().SetRequestError(item.requestError);
        auto& completed = PlayerData::Part<PlayerInfo>()->CompletedLevels();
        for (int i = 0; i < item.levels; ++i)
            completed.push_back(fmt::format("level_{}", i));
        ASSERT_TRUE(game.Show("home"));
        game.Run(0.2f);
        EXPECT_EQ(game.services.ReviewRecord().Requests(), item.requests) << item.levels << item.requestError;
        EXPECT_EQ(SaveManager::GetSawRatingView(), item.saw) << item.levels << item.requestError;
    }
}

TEST(HomeViewTest, PicturesInBothLanguages)
{
    for (const char* language : {"en", "fr"}) {
        // The language is given when the scene is built, so each one needs its own.
        ScreenScene game({.language = language});
        ASSERT_TRUE(game.Show("home"));
        EXPECT_TRUE(game.Picture(fmt::format("home-{}", language)));
    }
}

} // namespace
