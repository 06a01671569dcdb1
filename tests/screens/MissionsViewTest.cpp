/*
 * Tests the missions popup, from its rows and countdown to claiming and refreshing, and the banner
 * that announces completed missions. The fixture sets the stage through PlayerMissions and
 * PlayerCurrency, opens the popup, then compares its cells with the player's list, where row i
 * stands for mission i. The first row past the last mission shows the countdown and the rows after
 * it are hidden. State is mostly arranged before Open, and each tap is followed by some game time
 * before views are checked.
 */
#include "screens/MissionsView.h"

#include "engine/ui/Label.h"
#include "foundation/content/CurrencyTypeUtils.h"
#include "foundation/content/Localize.h"
#include "foundation/content/MissionData.h"
#include "progress/MissionManager.h"
#include "progress/PlayerCurrency.h"
#include "progress/PlayerMissions.h"
#include "screens/cells/MissionCell.h"
#include "support/ScreenScene.h"

#include <gtest/gtest.h>

using testing_support::ScreenScene;

namespace {

using morsel::CurrencyType;
using morsel::PlayerMissions;

struct MissionsViewTest : ::testing::Test
{
    // Comes first because the two references below point into the player data of the game it
    // boots.
    ScreenScene game;
    PlayerMissions& missions = *morsel::PlayerData::Part<PlayerMissions>();
    morsel::PlayerCurrency& currency = *morsel::PlayerData::Part<morsel::PlayerCurrency>();

    void Open()
    {
        morsel::UIManager::Instance()->OpenViewAdditive("missions");
        game.Run(0.5f);
    }
    static morsel::MissionsView& View() { return ScreenScene::ViewAs<morsel::MissionsView>("missions"); }
    static engine::Object& Row(std::size_t index) { return View().Cells()[index]->GetObject(); }
    // Keeps the first missions and drops the others.
    void KeepMissions(std::size_t count)
    {
        // A copy of the list, so removing missions does not shift the entries still to be visited.
        // From five missions, a count of 3 removes those at 3 and 4; a count at or above the size
        // removes none.
        auto current = missions.GetMissions();
        for (std::size_t i = count; i < current.size(); ++i)
            missions.RemoveMission(current[i]);
    }
    void SetDiamonds(int amount)
    {
        currency.Add(CurrencyType::DIAMOND, amount - currency.Get(CurrencyType::DIAMOND));
    }
};

TEST_F(MissionsViewTest, TheFirstFreeRowCountsDownToTheNextMissions)
{
    // The cases below start from a full list, so the test stops here if the player does not begin
    // with five missions.
    ASSERT_EQ(missions.GetMissions().size(), 5u);
    struct Case
    {
        std::size_t missions;
        // Equal to the number of missions whenever a row is free, since rows are filled from the
        // top.
        int timerRow; // -1: none
    };
    // The counts go down because KeepMissions can remove missions but not bring them back.
    for (const Case c : {Case{5, -1}, Case{3, 3}, Case{0, 0}}) {
        KeepMissions(c.missions);
        Open();
        for (std::size_t i = 0; i < View().Cells().size(); ++i) {
            const morsel::MissionCell& cell = *View().Cells()[i];
            // The row is cast to int so that it can be compared with -1, which then matches no
            // row.
            EXPECT_EQ(cell.IsTimer(), static_cast<int>(i) == c.timerRow)
                << c.missions << " missions, row " << i;
            EXPECT_EQ(cell.Mission() != nullptr, i < c.missions);
            // With 3 missions, rows 0 to 2 hold them, row 3 counts down and row 4 is inactive.
            EXPECT_EQ(Row(i).ActiveSelf(), i < c.missions || static_cast<int>(i) == c.timerRow)
                << "no empty frame below the countdown, " << c.missions << " missions, row " << i;
        }
        if (c.timerRow >= 0) {
            // A colon is enough to tell a time from other text; the digits are not checked, as
            // they depend on the clock.
            EXPECT_NE(Row(static_cast<std::size_t>(c.timerRow))
                          .Get<engine::Label>("DescriptionText")
                          .Text()
                          .find(':'),
                      std::string::npos)
                << "the row reads the time left";
        }
        morsel::UIManager::Instance()->CloseView("missions");
        game.Run(0.5f);
    }
}

// The countdown row shows its description alone: it stands in the row's middle, while a mission's
// description stands above its progress.
TEST_F(MissionsViewTest, TheCountdownStandsInTheMiddleOfItsRow)
{
    KeepMissions(3);
    Open();
    // Corners 0 and 1 are the lower and upper ends of one side: heights of 100 and 200 give a
    // middle of 150 and, in the next lambda, a row height of 100.
    const auto middle = [](const engine::Object& object) {
        const auto corners = object.Rect().WorldCorners();
        return (corners[0].y + corners[1].y) / 2;
    };
    const auto rowHeight = [](const engine::Object& object) {
        const auto corners = object.Rect().WorldCorners();
        return corners[1].y - corners[0].y;
    };
    const engine::Object& timer = Row(3);
    // Tolerances are shares of the row's height, so they hold at whatever scale the canvas has:
    // within 2 percent of the middle here, more than 10 percent above it for a mission.
    EXPECT_NEAR(middle(timer.Get("DescriptionText")), middle(timer), 0.02f * rowHeight(timer));
    const engine::Object& mission = Row(0);
    EXPECT_GT(middle(mission.Get("DescriptionText")), middle(mission) + 0.1f * rowHeight(mission));
    EXPECT_GT(middle(mission.Get("DescriptionText")), middle(mission.Get("CompletionText")));
}

// Every mission's description reads at the size of the others in its row, in both languages.
TEST(MissionRowTest, EveryDescriptionReadsAtFullSizeInBothLanguages)
{
    for (const char* language : {"en", "fr"}) {
        ScreenScene game({.language = language});
        morsel::UIManager::Instance()->OpenViewAdditive("missions");
        game.Run(0.5f);
        morsel::MissionCell& row = *ScreenScene::ViewAs<morsel::MissionsView>("missions").Cells().front();
        // One row is refreshed with each mission of the catalog in turn, as the player's own list
        // holds just a few of them.
        for (const auto& mission : morsel::MissionManager::Instance()->AllMissions()) {
            row.Refresh(mission);
            auto& description = row.GetObject().Get<engine::Label>("DescriptionText");
            // Allows a small shrink to fit: a label set at 40 may be shown at 38, but not less.
            EXPECT_GE(description.ShownFontSize(), 0.95f * description.FontSize())
                << language << " " << mission->Description;
        }
    }
}

TEST_F(MissionsViewTest, ACompleteMissionIsClaimedThroughTheRewardAndTheRowsCloseUp)
{
    // Held in a local because the claim takes this mission off the list, while its type and reward
    // are still needed for the checks.
    const auto first = missions.GetMissions().front();
    // Adding the whole amount completes the mission whatever its progress was, and doing so before
    // Open means the row is first drawn as complete.
    missions.IncreaseProgression(first->Type, first->Amount);
    Open();
    EXPECT_TRUE(Row(0).Get("RewardButton").ActiveSelf());
    EXPECT_FALSE(Row(0).Get("CompletionText").ActiveSelf());
    for (std::size_t row : {0u, 1u}) {
        const auto mission = View().Cells()[row]->Mission();
        EXPECT_EQ(Row(row).Get<engine::Label>("RewardText").Text(),
                  std::string(morsel::CurrencyTypeUtils::GetEmoji(mission->CurrencyType)) +
                      std::to_string(mission->RewardAmount))
            << "row " << row << " shows what it pays, done or not";
    }
    const int before = currency.Get(first->CurrencyType);
    game.TapOn(Row(0).Get("RewardButton"));
    game.Run(0.4f);
    EXPECT_TRUE(ScreenScene::View("reward")->IsOpened()) << "the reward shows over the missions";
    // The balance is checked while the reward view is still open: the payment does not wait for it
    // to close.
    EXPECT_EQ(currency.Get(first->CurrencyType), before + first->RewardAmount);
    // The former second mission has moved to the front of the list and the open popup already
    // shows it in row 0, without being reopened.
    EXPECT_EQ(View().Cells()[0]->Mission(), missions.GetMissions().front());
    EXPECT_NE(missions.GetMissions().front(), first);
    // Four missions are left in rows 0 to 3, which makes row 4 the first free one.
    EXPECT_EQ(View().Cells()[4]->IsTimer(), true) << "the freed row counts down";
}

TEST_F(MissionsViewTest, TheRefreshSpendsTwentyDiamondsOnceConfirmedOrOffersTheShop)
{
    KeepMissions(2);
    // One below the price of 20, the highest balance that must be refused.
    SetDiamonds(19);
    Open();
    game.TapOn("missions", "Popup/RefreshButton");
    game.Run(0.5f);
    ASSERT_TRUE(ScreenScene::IsShown("message"));
    // The expected text goes through Localize with the same key, so the test does not depend on
    // the wording.
    EXPECT_EQ(ScreenScene::At("message", "Popup/Text").Require<engine::Label>().Text(),
              morsel::Localize({"Message.NotEnough.Shop", {std::string("<sprite=1>")}}));
    game.TapOn("message", "Popup/BottomButtons/ConfirmButtonContainer/ConfirmButton");
    game.Run(0.5f);
    EXPECT_EQ(currency.Get(CurrencyType::DIAMOND), 19);
    // The lookup may give null when there is no shop view; the check is then skipped, while the
    // untouched balance above is verified either way.
    if (morsel::UIView* shop = ScreenScene::View("shop")) {
        EXPECT_TRUE(shop->IsOpened()) << "not enough: the shop, without its baskets";
        // The shop is closed so that the next tap reaches the missions popup.
        morsel::UIManager::Instance()->CloseView("shop");
        game.Run(0.5f);
    }

    // 25 less the price of 20 leaves the 5 expected below.
    SetDiamonds(25);
    // Switched on before the purchase, since the recorded events are read after it.
    game.services.AnalyticsRecord().SetCollectionEnabled(true);
    const auto before = missions.GetMissions();
    game.TapOn("missions", "Popup/RefreshButton");
    game.Run(0.5f);
    ASSERT_TRUE(ScreenScene::IsShown("message"));
    game.TapOn("message", "Popup/BottomButtons/ConfirmButtonContainer/ConfirmButton");
    game.Run(0.5f);
    EXPECT_EQ(currency.Get(CurrencyType::DIAMOND), 5);
    EXPECT_EQ(missions.GetMissions().size(), 5u);
    // Compares the lists as wholes, so one different mission is enough; the draw may bring back
    // some of the old ones.
    EXPECT_NE(missions.GetMissions(), before);
    // With two missions kept, row 2 was the countdown and rows 3 and 4 were hidden; the open popup
    // must bring these back.
    for (std::size_t row = 0; row < View().Cells().size(); ++row)
        EXPECT_TRUE(Row(row).ActiveSelf()) << "new missions fill the hidden row " << row;
    const auto& events = game.services.AnalyticsRecord().Events();
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back().name, "spend_virtual_currency");
}

TEST(MissionNotificationViewTest, TheNextBannerWaitsUntilThisOneHasClosed)
{
    ScreenScene game;
    auto& manager = *morsel::MissionManager::Instance();
    const auto missions = morsel::PlayerData::Part<PlayerMissions>()->GetMissions();
    // Both are queued before any time passes, so the second has to wait for the first banner.
    manager.AddCompletedMission(missions[0]);
    manager.AddCompletedMission(missions[1]);
    game.Run(0.5f);
    auto& banner = ScreenScene::ViewAs<morsel::UIView>("mission_notification");
    ASSERT_TRUE(banner.IsOpened());
    EXPECT_FALSE(manager.CanNotify());
    // The same cell serves both banners, so this reference stays in use while its mission changes.
    const auto& row =
        ScreenScene::At("mission_notification", "SafeArea/Popup/MissionCell").Require<morsel::MissionCell>();
    EXPECT_EQ(row.Mission(), missions[0]);
    // This brings the time since queuing to 2.0 seconds, with the first banner still up; the next
    // second takes in its closing and the second banner's arrival.
    game.Run(1.5f);
    EXPECT_EQ(row.Mission(), missions[0]) << "two seconds after it has appeared";
    game.Run(1.0f);
    EXPECT_EQ(row.Mission(), missions[1]) << "then the next one";
    // Tapped soon after the second banner has appeared, so its closing within 0.4 seconds cannot
    // come from its own timeout.
    game.TapOn("mission_notification", "SafeArea/Popup");
    game.Run(0.4f);
    EXPECT_FALSE(banner.IsOpened()) << "a tap closes it at once";
    EXPECT_TRUE(manager.CanNotify());
}

} // namespace
