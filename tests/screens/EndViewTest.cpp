/*
 * Checks the experience a finished level gives and what the "fail" and "success" popups show. The
 * fixture boots a game, and the tests set up a level and play its turns straight on LevelManager,
 * then open a popup and read its labels by path. The popups take their figures from the level's
 * state, so Setup, drops and turns must come before Open.
 */
#include "screens/EndView.h"

#include "engine/ui/Label.h"
#include "play/LevelManager.h"
#include "support/BootedGame.h"

#include <gtest/gtest.h>
#include <string>

using namespace morsel;

namespace {

struct ExperienceCase
{
    float multiplier;
    bool success;
    bool hardMode;
    int experience;
};

// Rounded half to even, in single precision.
TEST(EndViewExperienceTest, TheWorldMultiplierScalesAWinOrALossAndHardModeDoublesIt)
{
    // The figures fit a base of 10 for a win and 3 for a loss, with the rounding last: 3 * 1.5
    // doubled is 9, while rounding 4.5 to 4 before doubling would give 8. Halves go to the even
    // side: 10 * 0.25 = 2.5 gives 2, and 3 * 0.5 = 1.5 gives 2.
    const ExperienceCase cases[] = {
        {1.5f, true, true, 30},  {1.5f, false, true, 9},  {1.25f, false, false, 4},
        {0.5f, false, false, 2}, {0.25f, true, false, 2}, {1, true, false, 10},
    };
    for (const ExperienceCase& c : cases)
        EXPECT_EQ(EndView::LevelExperience(c.multiplier, c.success, c.hardMode), c.experience)
            << c.multiplier << " " << c.success << " " << c.hardMode;
}

struct EndViewTest : ::testing::Test
{
    explicit EndViewTest(int phase = testing_support::BootedGame::kPastTutorials) : game(phase) {}

    // Declared before level, since members are initialised in this order and the game has to be
    // booted before LevelManager is fetched.
    testing_support::BootedGame game;
    LevelManager& level = *LevelManager::Instance();

    engine::Object& Open(const std::string& view)
    {
        game.Views().OpenViewAdditive(view);
        game.Run(0.2f);
        return game.Views().GetView(view)->GetObject();
    }
    static std::string TextOf(const engine::Object& root, std::string_view path)
    {
        return root.Get<engine::Label>(path).Text();
    }
    // Nothing here stops at zero: asking for one turn more than are left takes the count to -1.
    void PlayTurns(int turns)
    {
        for (int i = 0; i < turns; ++i)
            level.ReduceTurn(false);
    }
};

TEST_F(EndViewTest, TurnsFromTheContinueOfferCountInBothFiguresOfTheTurnsLine)
{
    level.Setup(level.CurrentWorld()->Levels.front());
    const int given = level.TotalTurns();
    PlayTurns(given);
    level.AddTurns(10);
    PlayTurns(3);

    // With 20 turns given, 20 + 3 are used out of 20 + 10, so the line reads "23/30".
    const engine::Object& fail = Open("fail");
    EXPECT_EQ(TextOf(fail, "Popup/TurnsContainer/Content/Value"),
              fmt::format("{}/{}", given + 3, given + 10));
    EXPECT_EQ(level.TotalTurns(), given) << "the total itself stays as set up";
}

// The offer dismissed by its background, the next turn goes past none.
TEST_F(EndViewTest, ATurnPlayedPastNoneShowsEveryTurnUsedAndNoneLeft)
{
    level.Setup(level.CurrentWorld()->Levels.front());
    const int given = level.TotalTurns();
    PlayTurns(given + 1);
    ASSERT_EQ(level.TurnsLeft(), -1);
    // With 20 turns given, 21 were played, yet the line must read "20/20": the turn below zero is
    // not counted as used.
    const engine::Object& fail = Open("fail");
    EXPECT_EQ(TextOf(fail, "Popup/TurnsContainer/Content/Value"), fmt::format("{}/{}", given, given));
}

TEST_F(EndViewTest, AWinReportsTheLevelAndShowsOnlyTheLootThatFell)
{
    // Switched on before the popup opens, so that the level's end is recorded for the checks
    // below.
    game.services.GetAnalytics().SetCollectionEnabled(true);
    level.Setup(level.CurrentWorld()->Levels.front());
    level.SetCoinDrop(12);
    level.SetDiamondDrop(2);
    PlayTurns(1);
    level.SetTurnsLeft(level.TurnsLeft() + 1); // a free turn won in play: none shows as used
    const engine::Object& success = Open("success");

    const std::string values = "Popup/RevenueContainer/Content/ValueContainer/";
    EXPECT_EQ(TextOf(success, values + "CoinValue"), "<sprite=0>12");
    EXPECT_EQ(TextOf(success, values + "DiamondValue"), "<sprite=1>2");
    // No card was dropped, so its value must be hidden, not shown as zero.
    EXPECT_FALSE(success.Get(values + "CardValue").ActiveSelf());
    EXPECT_EQ(TextOf(success, "Popup/TurnsContainer/Content/Value"), fmt::format("0/{}", level.TotalTurns()));
    EXPECT_EQ(TextOf(success, "Popup/TitleContainer/Title"), level.CurrentLevel()->Name);

    const auto& events = game.services.AnalyticsRecord().Events();
    // back() needs at least one event, hence an assertion that ends the test; the count below
    // likewise guards the index.
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back().name, engine::Analytics::kLevelEnd);
    ASSERT_EQ(events.back().parameters.size(), 6u);
    EXPECT_EQ(std::get<std::string>(events.back().parameters[1].value), "true");
    const auto& reports = game.services.PublisherRecord().Reports();
    ASSERT_FALSE(reports.empty());
    EXPECT_TRUE(reports.back().completed);
    EXPECT_EQ(reports.back().level, level.CurrentLevel()->Id);
}

struct EndViewTutorialTest : EndViewTest
{
    // Phase 0 starts the game at the beginning of the tutorial; the test expects phase 1 after the
    // result has been shown for a while.
    EndViewTutorialTest() : EndViewTest(0) {}
};

TEST_F(EndViewTutorialTest, TheTutorialLevelsResultShowsNoTurnsAndMovesTheTutorialOn)
{
    level.Setup(LevelData::GetLevelTutorial());
    const engine::Object& success = Open("success");
    EXPECT_EQ(TextOf(success, "Popup/TurnsContainer/Content/Value"), "-");
    game.Run(1.5f);
    EXPECT_EQ(game.Tutorial().CurrentPhase(), 1);
}

TEST_F(EndViewTest, ClosingTheResultGoesHome)
{
    level.Setup(level.CurrentWorld()->Levels.front());
    engine::Object& fail = Open("fail");
    game.Run(1.5f);
    game.Click(fail, "Popup/BottomButtons/ContinueButton");
    game.Run(1);
    EXPECT_FALSE(game.IsOpened("fail"));
}

} // namespace
