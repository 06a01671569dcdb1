/*
 * Drives the tutorial view and the congratulations view inside a running game scene, where time
 * passes only through Run. The tutorial fixture swaps in short phases, opens the view, then
 * alternates waiting and tapping: a wait lets the typewriter finish, and a tap made too early
 * completes the text instead of turning the page. Results are read from the popup's label, the
 * hole's scale, the player's tutorial record and the engine's global time scale, which is 0 while
 * a view holds the game and 1 after it closes.
 */
#include "screens/TutorialView.h"

#include "engine/core/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/Typewriter.h"
#include "foundation/content/Localize.h"
#include "progress/PlayerCollection.h"
#include "progress/PlayerTutorial.h"
#include "support/ScreenScene.h"

#include <gtest/gtest.h>

using testing_support::ScreenScene;

namespace {

using morsel::PlayerTutorial;
using morsel::TutorialRefPos;
using morsel::TutorialStep;

// A player in a phase of the tutorial, with the steps given instead of the authored ones.
struct TutorialViewTest : ::testing::Test
{
    // Must stay declared before the reference below: members are initialized in this order, and
    // the player's data is looked up once the scene exists.
    ScreenScene game{{.saved = {{"playerTutorial", R"({"CurrentPhase":0})"}}}};
    PlayerTutorial& tutorial = *morsel::PlayerData::Part<PlayerTutorial>();

    // Call it before Open. The steps are moved out of the argument into phase records, and the
    // tutorial is then advanced to the phase asked for.
    void Phases(std::vector<std::vector<TutorialStep>> phases, int phase = 0)
    {
        std::vector<morsel::TutorialPhaseData> data;
        data.reserve(phases.size());
        for (auto& steps : phases)
            data.push_back({std::move(steps)});
        tutorial.SetPhases(std::move(data));
        // Only moves forward: a phase at or below the current one leaves the tutorial where it is.
        while (tutorial.CurrentPhase() < phase)
            tutorial.NextPhase();
        // A failed ASSERT returns from this helper only, so the calling test would still run on.
        ASSERT_TRUE(tutorial.RefreshTutorialStep());
    }
    // With no argument the view shows the player's own current step; a TutorialStep passed here is
    // shown in its place.
    void Open(std::any parameter = {})
    {
        morsel::UIManager::Instance()->OpenViewAdditive("tutorial", std::move(parameter));
        game.Run(0.5f); // the fade, then the hole's move
    }
    void Tap() { game.TapOn("tutorial", "Button"); }
    std::string Shown() const
    {
        return ScreenScene::At("tutorial", "SafeArea/Popup/Text").Require<engine::Label>().Text();
    }
    bool IsOpen() const { return ScreenScene::View("tutorial")->IsOpened(); }
    // The hole is never removed, only scaled: x is 1 when it shows and 0 when the step has none.
    static glm::vec3 HoleScale()
    {
        return ScreenScene::At("tutorial", "Background/SafeArea/Unmask").Rect().LocalScale();
    }
};

// The closing true makes the step automatic: after its third message the tutorial moves on by
// itself.
const TutorialStep kThreeMessages{TutorialRefPos::GRID,
                                  TutorialRefPos::TOP,
                                  {"Tutorial.P0.S0.A", "Tutorial.P0.S0.B", "Tutorial.P0.S1.A"},
                                  true};
// The closing false makes the step wait: after its one message the view closes and the step stays
// current.
const TutorialStep kNoHole{TutorialRefPos::NONE, TutorialRefPos::MIDDLE, {"Tutorial.P0.S2.A"}, false};

TEST_F(TutorialViewTest, AnAutomaticStepPagesItsMessagesThenShowsTheNextStepWithoutClosing)
{
    Phases({{kThreeMessages, kNoHole}, {kNoHole}});
    Open();
    EXPECT_EQ(engine::Time::TimeScale(), 0) << "the game's time stands still";
    EXPECT_EQ(HoleScale().x, 1) << "the hole is over the board";
    EXPECT_EQ(Shown(), morsel::Localize({"Tutorial.P0.S0.A", {}}));
    const auto& typewriter = ScreenScene::At("tutorial", "SafeArea/Popup/Text").Require<engine::Typewriter>();
    game.TapOn("tutorial", "Button");
    EXPECT_FALSE(typewriter.IsRevealing()) << "a tap while revealing shows the whole text";
    EXPECT_EQ(Shown(), morsel::Localize({"Tutorial.P0.S0.A", {}}));

    game.Run(0.2f);
    Tap();
    // Long enough for the second message to be fully revealed, so the next tap turns the page.
    // From here the taps go from B to the third message, then to the next step.
    game.Run(5);
    EXPECT_EQ(Shown(), morsel::Localize({"Tutorial.P0.S0.B", {}}));
    Tap();
    game.Run(5);
    Tap(); // after the third message: the next step, in the same opening
    game.Run(0.5f);
    EXPECT_TRUE(IsOpen());
    EXPECT_EQ(tutorial.CurrentStepIndex(), 1);
    EXPECT_EQ(HoleScale().x, 0) << "the next step has no hole";
}

TEST_F(TutorialViewTest, AStepThatWaitsClosesAfterItsLastMessageAndStaysCurrent)
{
    Phases({{kNoHole, kThreeMessages}});
    Open();
    game.Run(5);
    // One tap is enough, as the step has one message and its reveal is over. The index stays 0
    // although a second step follows.
    Tap();
    game.Run(0.5f);
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(engine::Time::TimeScale(), 1);
    EXPECT_EQ(tutorial.CurrentStepIndex(), 0);
}

TEST_F(TutorialViewTest, TheLastAutomaticStepOfAPhaseEndsItAndClosing)
{
    Phases({{kThreeMessages}, {kNoHole}});
    Open();
    // One wait and tap for each of the three messages. The step is the only one of phase 0, so the
    // last tap ends the phase too.
    for (int i = 0; i < 3; ++i) {
        game.Run(5);
        Tap();
    }
    game.Run(0.5f);
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(tutorial.CurrentPhase(), 1);
    EXPECT_EQ(game.store.GetString("playerTutorial").find("\"CurrentPhase\":1") != std::string::npos, true)
        << "the new phase is saved";
}

TEST_F(TutorialViewTest, WithNoPhaseLeftItClosesAtOnceAndTimeGoesOn)
{
    Phases({{kNoHole}});
    // Steps past the only phase, after Phases has checked that a step was found there.
    tutorial.NextPhase();
    Open();
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(engine::Time::TimeScale(), 1);
}

TEST_F(TutorialViewTest, RemindersAreSetUpWhenItClosesInTheThirdPhase)
{
    // Phases count from 0, so 2 is the third.
    Phases({{kNoHole}, {kNoHole}, {kNoHole}}, 2);
    EXPECT_FALSE(game.services.NotificationsRecord().IsInitialized());
    Open();
    game.Run(5);
    Tap();
    game.Run(3);
    EXPECT_TRUE(game.services.NotificationsRecord().IsInitialized());
}

// A step given at opening is shown once and leaves the player's step where it was.
TEST_F(TutorialViewTest, AGivenStepIsShownOnceWithoutMovingTheTutorialOn)
{
    Phases({{kNoHole, kNoHole}});
    // This step is flagged automatic, yet the index checked at the end is still 0: a step given at
    // opening never advances the player's own.
    Open(TutorialStep{TutorialRefPos::BIN, TutorialRefPos::MIDDLE, {"Tutorial.P0.S8.B"}, true});
    EXPECT_EQ(HoleScale().x, 1);
    game.Run(5);
    EXPECT_EQ(Shown(), morsel::Localize({"Tutorial.P0.S8.B", {}}));
    Tap();
    game.Run(0.5f);
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(tutorial.CurrentStepIndex(), 0);
}

TEST(CongratulationsViewTest, ClosingGrantsTheRobotOnceAndMarksItselfShown)
{
    ScreenScene game;
    auto& collection = *morsel::PlayerData::Part<morsel::PlayerCollection>();
    EXPECT_FALSE(collection.HasProfile("03_robot"));
    morsel::UIManager::Instance()->OpenViewAdditive("congratulations");
    game.Run(0.4f);
    EXPECT_EQ(engine::Time::TimeScale(), 0);
    // Taps until the view closes, without relying on its number of messages; the limit of 10 keeps
    // a view that never closes from hanging the test.
    for (int tap = 0; tap < 10 && ScreenScene::View("congratulations")->IsOpened(); ++tap) {
        game.Run(5);
        game.TapOn("congratulations", "Button");
    }
    game.Run(0.5f);
    EXPECT_FALSE(ScreenScene::View("congratulations")->IsOpened());
    EXPECT_EQ(engine::Time::TimeScale(), 1);
    EXPECT_TRUE(collection.HasProfile("03_robot"));
    EXPECT_TRUE(morsel::PlayerData::Part<PlayerTutorial>()->ShownCongratulations());
}

} // namespace
