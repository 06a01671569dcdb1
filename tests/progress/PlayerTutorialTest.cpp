/*
 * Follows the tutorial's cursor, a phase and a step within it, through advancing, saving and
 * reloading. Load builds a hub with only the tutorial part, gives it two small phases and records
 * the step changes that follow. Only the phase and two flags reach the store, so a restart goes
 * back to the first step of the saved phase.
 */
#include "progress/PlayerTutorial.h"

#include "support/PlayerBoot.h"

#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

using namespace morsel;
using testing_support::PlayerBoot;

namespace {

struct PlayerTutorialTest : ::testing::Test
{
    PlayerBoot boot;
    std::vector<std::pair<int, int>> steps;
    engine::Subscription stepChanged;

    // Two phases of two steps and one step, the first step of each telling them apart.
    PlayerTutorial& Load()
    {
        boot.Boot();
        PlayerData& hub = boot.MakeHub<PlayerTutorial>();
        PlayerTutorial& tutorial = *PlayerData::Part<PlayerTutorial>();
        // The phases are set before the load, so the saved phase meets the phases under test. The
        // subscription comes after it, so the list holds only changes a test makes.
        tutorial.SetPhases(
            {TutorialPhaseData{{Step("grid"), Step("drop")}}, TutorialPhaseData{{Step("shop")}}});
        hub.Load();
        stepChanged = tutorial.OnStepChanged().Subscribe(
            [this](int phase, int step) { steps.emplace_back(phase, step); });
        return tutorial;
    }
    static TutorialStep Step(std::string message)
    {
        return TutorialStep{{}, {}, {std::move(message)}, false};
    }
    std::string Stored() const { return boot.store.GetString("playerTutorial"); }
};

TEST_F(PlayerTutorialTest, TheCursorWalksThePhasesAndSavesOnlyAtANewPhase)
{
    PlayerTutorial& tutorial = Load();
    EXPECT_TRUE(tutorial.HasTutorial());
    EXPECT_EQ(tutorial.CurrentStep().Messages.front(), "grid");

    EXPECT_TRUE(tutorial.NextStep());
    EXPECT_EQ(tutorial.CurrentStep().Messages.front(), "drop");
    EXPECT_EQ(Stored(), "") << "a step alone is not saved";

    // The false result marks the end of a phase, not of the tutorial: the cursor has moved to
    // phase 1, step 0, and that move is what writes the save.
    EXPECT_FALSE(tutorial.NextStep()) << "past the phase's last step";
    EXPECT_EQ(tutorial.CurrentPhase(), 1);
    EXPECT_EQ(tutorial.CurrentStepIndex(), 0);
    EXPECT_EQ(tutorial.CurrentStep().Messages.front(), "shop");
    EXPECT_EQ(Stored(), R"({"WorldChanged":false,"ShownCongratulations":false,"CurrentPhase":1})");
    EXPECT_EQ(steps, (std::vector<std::pair<int, int>>{{0, 1}, {1, 0}}));

    // Phase 1 is the last, so the cursor leaves the phases. CurrentStep can still be read and
    // keeps returning the step shown before.
    tutorial.NextPhase();
    EXPECT_FALSE(tutorial.HasTutorial());
    EXPECT_EQ(tutorial.CurrentStep().Messages.front(), "shop")
        << "the last step stays once the phases run out";
}

TEST_F(PlayerTutorialTest, ARestartResumesThePhaseAtItsFirstStepWithTheFlags)
{
    PlayerTutorial& tutorial = Load();
    // The cursor stands at step 1 when it is saved, yet the reload begins at step 0, because the
    // document has no field for the step.
    tutorial.NextStep();
    tutorial.SetWorldChanged(true);
    tutorial.Save();

    const PlayerTutorial& resumed = Load();
    EXPECT_EQ(resumed.CurrentPhase(), 0);
    EXPECT_EQ(resumed.CurrentStepIndex(), 0);
    EXPECT_EQ(resumed.CurrentStep().Messages.front(), "grid");
    EXPECT_TRUE(resumed.WorldChanged());
    EXPECT_FALSE(resumed.ShownCongratulations());
}

TEST_F(PlayerTutorialTest, ASavedPhaseOutsideThePhasesMeansNoTutorial)
{
    // Valid phases are 0 and 1. A number on either side is not moved into that range, and with no
    // earlier step to fall back on, CurrentStep gives an empty one.
    for (const char* phase : {"-1", "7"}) {
        boot.store.SetString("playerTutorial", std::string(R"({"CurrentPhase":)") + phase + "}");
        PlayerTutorial& tutorial = Load();
        EXPECT_FALSE(tutorial.HasTutorial()) << phase;
        EXPECT_FALSE(tutorial.RefreshTutorialStep()) << phase;
        EXPECT_TRUE(tutorial.CurrentStep().Messages.empty()) << phase;
    }
}

} // namespace
