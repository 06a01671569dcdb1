/*
 * Runs the game screen in a booted game and checks its counters, music, bin, boss alert and effect
 * notices, and how it closes. Tests drive it through LevelManager, clicks and the static effect
 * event, and let game time pass with Run or RunUntil before reading the result. CanPlay is the
 * signal they share: it turns true once the clients and the tray are in, and again when a turn has
 * ended. The fixture fetches the view once and keeps using it after the level was left and opened
 * again.
 */
#include "screens/GameView.h"

#include "engine/core/Scene.h"
#include "engine/ui/Label.h"
#include "foundation/content/Localize.h"
#include "play/Grid.h"
#include "play/IngredientEffect.h"
#include "play/LevelManager.h"
#include "screens/BossAlertView.h"
#include "support/BootedGame.h"

#include <gtest/gtest.h>
#include <string>

using namespace morsel;

namespace {

// Playing is asked about these tracks, and its answer is compared as a whole list, so a check for
// one track also fails if another still plays.
const std::vector<std::string> kMusic{"bgm_game", "bgm_game_warning", "bgm_boss"};

struct GameViewTest : ::testing::Test
{
    explicit GameViewTest(int phase = testing_support::BootedGame::kPastTutorials) : game(phase) {}

    // The order of these members matters: each of the next three is initialised from what the
    // booted game has set up. The cast is unchecked, so the view registered as "game" must be a
    // GameView.
    testing_support::BootedGame game;
    LevelManager& level = *LevelManager::Instance();
    GameView& view = static_cast<GameView&>(*game.Views().GetView("game"));
    engine::Object& root = view.GetObject();

    // Opens the world's first level and waits for the clients and the tray to come in.
    void OpenLevel()
    {
        game.Views().OpenView("game", std::shared_ptr<const LevelData>(level.CurrentWorld()->Levels.front()));
        ASSERT_TRUE(game.RunUntil([&] { return level.CanPlay(); }, 15));
    }
    // The name goes into the path twice: "TurnsLeft" reads
    // SafeArea/Header/Header/TurnsLeftContainer/TurnsLeftText.
    std::string Counter(std::string_view name) const
    {
        return root.Get<engine::Label>(fmt::format("SafeArea/Header/Header/{0}Container/{0}Text", name))
            .Text();
    }
    std::vector<std::string> Music() const { return game.Playing(kMusic); }
    // Takes the parents into account: an active object under a hidden one counts as not shown.
    bool Shown(std::string_view path) const { return root.Get(path).ActiveInHierarchy(); }
    // Sets one turn more and then plays one, so the view meets the number as the result of a
    // played turn. For 3 it sets 4 and goes down to 3; for -1 it sets 0 and goes below.
    void SetTurnsLeft(int turns)
    {
        level.SetTurnsLeft(turns + 1);
        level.ReduceTurn(false);
    }
};

TEST_F(GameViewTest, ALevelOpensWithItsCountersAndLetsThePlayerActOnceTheTrayIsIn)
{
    game.Views().OpenView("game", std::shared_ptr<const LevelData>(level.CurrentWorld()->Levels.front()));
    game.Run(0.3f);
    EXPECT_FALSE(level.CanPlay()) << "clients and tray still coming in";
    ASSERT_TRUE(game.RunUntil([&] { return level.CanPlay(); }, 15));
    EXPECT_EQ(Counter("ClientsLeft"), std::to_string(level.ClientsLeft()));
    EXPECT_EQ(Counter("TurnsLeft"), std::to_string(level.TurnsLeft()));
    EXPECT_TRUE(Shown("SafeArea/Table/BinButton"));
    EXPECT_TRUE(Shown("SafeArea/Header/Header/SettingsButton"));
    EXPECT_FALSE(Shown("SafeArea/BossAlertView"));
    game.Run(1);
    EXPECT_EQ(Music(), std::vector<std::string>{"bgm_game"});
}

TEST_F(GameViewTest, TheWarningMusicStartsOnceAtThreeTurnsAndNeverAfterTheBoss)
{
    OpenLevel();
    struct Step
    {
        int turnsLeft;
        const char* music;
    };
    // 3 turns start it; more turns added keep it; once the boss came, it never returns.
    for (const Step step : {Step{4, "bgm_game"}, Step{3, "bgm_game_warning"}, Step{13, "bgm_game_warning"}}) {
        SetTurnsLeft(step.turnsLeft);
        game.Run(1);
        EXPECT_EQ(Music(), std::vector<std::string>{step.music}) << step.turnsLeft;
        EXPECT_EQ(Counter("TurnsLeft"), std::to_string(step.turnsLeft));
    }
    SetTurnsLeft(-1); // a turn played after the continue offer was dismissed
    game.Run(0.1f);
    // The level stands at -1, but the counter must not show a negative number.
    EXPECT_EQ(Counter("TurnsLeft"), "0");

    // The handle is true while the alert's routine runs. The checks stand on both sides of its 3.4
    // s: still running at 3.3 s, over at 3.5 s.
    const engine::RoutineHandle alert = view.ShowBossAlert();
    game.Run(3.3f);
    EXPECT_TRUE(alert) << "the alert lasts 3.4 s";
    EXPECT_TRUE(Music().empty()) << "silence during the alert";
    game.Run(0.2f);
    EXPECT_FALSE(alert);
    EXPECT_FALSE(Shown("SafeArea/BossAlertView"));
    game.Run(1);
    EXPECT_EQ(Music(), std::vector<std::string>{"bgm_boss"});
    // Within the range that would call for the warning, so only the boss's arrival keeps it away.
    SetTurnsLeft(2);
    game.Run(1);
    EXPECT_EQ(Music(), std::vector<std::string>{"bgm_boss"});
}

TEST_F(GameViewTest, TheBinAsksFirstDoesNothingDuringATurnAndSpendsATurnWhenConfirmed)
{
    OpenLevel();
    // Stands in for a turn in progress: the click must not even open the question.
    level.SetCanPlay(false);
    game.Click(root, "SafeArea/Table/BinButton");
    game.Run(0.5f);
    EXPECT_FALSE(game.IsOpened("message")) << "input is off";
    level.SetCanPlay(true);

    const int turns = level.TurnsLeft();
    game.Click(root, "SafeArea/Table/BinButton");
    game.Run(0.5f);
    ASSERT_TRUE(game.IsOpened("message"));
    engine::Object& message = game.Views().GetView("message")->GetObject();
    EXPECT_EQ(message.Get<engine::Label>("Popup/Text").Text(), Localize({"Game.Bin.Empty", {}}));
    game.Click(message, "Popup/BottomButtons/ConfirmButtonContainer/ConfirmButton");
    // Input must go off at once on confirming. Otherwise the wait below would be met before the
    // turn had run, and the count would be read too early.
    EXPECT_FALSE(level.CanPlay());
    ASSERT_TRUE(game.RunUntil([&] { return level.CanPlay(); }, 10));
    EXPECT_EQ(level.TurnsLeft(), turns - 1) << "an empty board still costs the turn";
    EXPECT_TRUE(level.UsedBin());
}

// Whether two objects' rectangles share any part of the screen.
bool Overlap(const engine::Object& a, const engine::Object& b)
{
    const auto one = a.Rect().WorldCorners();
    const auto two = b.Rect().WorldCorners();
    return one[0].x < two[2].x && two[0].x < one[2].x && one[0].y < two[2].y && two[0].y < one[2].y;
}

TEST_F(GameViewTest, EachFiredEffectSlidesItsOwnNoticeInForTwoSecondsAndAHalf)
{
    OpenLevel();
    const auto& notices = root.Get("SafeArea/NotificationsContainer");
    // Raises the event directly, so the notices are tested without playing an ingredient.
    IngredientEffect::OnEffectApplied.Raise("01_bread", IngredientType::CEREAL, "+1 turn");
    IngredientEffect::OnEffectApplied.Raise("02_tomato", IngredientType::PLANT, "Cooldown reset");
    game.Frames(1);
    ASSERT_EQ(notices.ChildCount(), 2u);
    game.Run(0.3f);
    // Side by side, and clear of the board.
    const engine::Object& first = notices.Child(0).Get("Content");
    const engine::Object& second = notices.Child(1).Get("Content");
    const engine::Object& board = root.Get("SafeArea/Table/Board");
    EXPECT_FALSE(Overlap(first, second));
    EXPECT_FALSE(Overlap(first, board));
    EXPECT_FALSE(Overlap(second, board));
    // Together with the 0.3 s above this makes 2.3 s, when both notices must still be there;
    // another 0.2 s reaches the 2.5 s at which they must be gone.
    game.Run(2.0f);
    EXPECT_EQ(notices.ChildCount(), 2u);
    game.Run(0.2f);
    EXPECT_EQ(notices.ChildCount(), 0u) << "both back in their pool";
}

TEST_F(GameViewTest, LeavingInTheMiddleOfATurnEndsItAndTheNextLevelOpensClean)
{
    OpenLevel();
    // Leaves both the alert and a turn running, so that closing the level has two routines to end.
    view.ShowBossAlert();
    level.UseTurn();
    game.Run(0.5f);
    game.Views().OpenView("home"); // no home in this scene: the level closes all the same
    game.Run(1);
    EXPECT_FALSE(game.IsOpened("game"));
    const int turns = level.TurnsLeft();
    // Leaves plenty of time for a turn that was not ended to take its toll: it would lower the
    // count or open a result over another screen.
    game.Run(10);
    EXPECT_EQ(level.TurnsLeft(), turns) << "the turn went with the level";
    EXPECT_FALSE(game.IsOpened("success"));
    EXPECT_FALSE(game.IsOpened("message_fail"));

    OpenLevel();
    EXPECT_FALSE(Shown("SafeArea/BossAlertView"));
    // The view is the same object as before, so a scale or an offset left by an interrupted
    // animation would still show here.
    EXPECT_EQ(root.Rect().LocalScale(), glm::vec3(1));
    EXPECT_EQ(root.Rect().AnchoredPosition(), glm::vec2(0));
}

TEST_F(GameViewTest, OpenedWithNoLevelEverSetUpItGoesHome)
{
    game.Views().OpenView("game");
    game.Run(1);
    EXPECT_FALSE(game.IsOpened("game"));
    // Without a home view in the scene there may be no current view at all, so null is accepted as
    // well.
    const UIView* current = game.Views().CurrentView();
    EXPECT_TRUE(!current || current->Id() == "home");
}

struct GameViewTutorialTest : GameViewTest
{
    GameViewTutorialTest() : GameViewTest(0) {}
};

TEST_F(GameViewTutorialTest, TheFirstLevelHidesBinAndSettingsUntilTheBinStep)
{
    // The test opens no level itself: started at phase 0, the game is expected to get to a
    // playable one on its own.
    ASSERT_TRUE(game.RunUntil([&] { return level.CanPlay(); }, 15));
    EXPECT_FALSE(Shown("SafeArea/Table/BinButton"));
    EXPECT_FALSE(Shown("SafeArea/Header/Header/SettingsButton"));
    // Goes on step by step, so that the effects of the earlier steps are in place; at step 8 the
    // bin is back while the settings stay hidden.
    while (game.Tutorial().CurrentStepIndex() < 8)
        game.Tutorial().NextStep();
    EXPECT_TRUE(Shown("SafeArea/Table/BinButton"));
    EXPECT_FALSE(Shown("SafeArea/Header/Header/SettingsButton"));
}

} // namespace
