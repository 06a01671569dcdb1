/*
 * Checks the daily video allowance: its refill at midnight, its bounds, its countdown and its
 * saved form. WatchedAdsCount holds the videos left today, not those watched: it starts at 3 and
 * WatchedAds lowers it. Load puts a chosen save in the store and loads a hub with this part alone,
 * then frames move the clock and let the part notice a new day. The fixture counts refill events
 * across all loads of a test.
 */
#include "progress/PlayerRewards.h"

#include "support/PlayerBoot.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <string>
#include <utility>

using namespace morsel;
using namespace std::chrono;
using testing_support::PlayerBoot;

namespace {

struct PlayerRewardsTest : ::testing::Test
{
    PlayerBoot boot;
    int refreshes = 0;
    // The event is static, so one subscription serves each PlayerRewards a test loads. It is
    // declared after the counter its callback writes to, so the counter is destroyed later.
    engine::Subscription refreshed = PlayerRewards::OnAdsRefreshed.Subscribe([this] { ++refreshes; });

    PlayerRewards& Load(const std::string& document = "")
    {
        // Without a document the store is left as it is, which in a fresh fixture means a new
        // player.
        if (!document.empty())
            boot.store.SetString("playerRewards", document);
        boot.Boot();
        boot.MakeHub<PlayerRewards>().Load();
        return *PlayerData::Part<PlayerRewards>();
    }
    std::string Stored() const { return boot.store.GetString("playerRewards"); }
    static constexpr local_days kToday = floor<days>(PlayerBoot::kStart);
};

TEST_F(PlayerRewardsTest, ANewPlayerGetsTheWholeAllowanceOnTheFirstFrame)
{
    const PlayerRewards& rewards = Load();
    // The load itself raises no event for a new player; the refill is announced and saved on the
    // first frame.
    EXPECT_EQ(refreshes, 0);
    boot.host->Frame();
    EXPECT_EQ(rewards.WatchedAdsCount(), 3);
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(Stored(), R"({"WorldRewards":[],"WatchedAdsTime":"03/03/2025 00:00:00","WatchedAdsCount":3})");
    boot.host->Frame();
    EXPECT_EQ(refreshes, 1) << "once a day";
}

TEST_F(PlayerRewardsTest, AVideoTakesOneFromTodayAndTheNextMidnightGivesTheAllowanceBack)
{
    boot.services.Clock().Set(kToday + hours{23});
    PlayerRewards& rewards = Load(R"({"WorldRewards":["world_01"],"WatchedAdsTime":"03/03/2025 00:00:00",)"
                                  R"("WatchedAdsCount":1})");
    // A frame of length zero runs the update without moving the clock from 23:00.
    boot.host->Frame(0);
    EXPECT_EQ(rewards.TimeToNextAds(), "01:00:00");
    rewards.WatchedAds();
    EXPECT_EQ(rewards.WatchedAdsCount(), 0);
    EXPECT_EQ(Stored(),
              R"({"WorldRewards":["world_01"],"WatchedAdsTime":"03/03/2025 00:00:00","WatchedAdsCount":0})");

    // Ten milliseconds before midnight the countdown already reads zero, as it shows whole
    // seconds, but no refill is due. The 0.02 second frame crosses midnight, and the saved day
    // becomes the 4th.
    boot.Wait(minutes{59} + seconds{59} + milliseconds{990});
    boot.host->Frame(0);
    EXPECT_EQ(rewards.WatchedAdsCount(), 0);
    EXPECT_EQ(rewards.TimeToNextAds(), "00:00:00");
    boot.host->Frame(0.02f);
    EXPECT_EQ(rewards.WatchedAdsCount(), 3);
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(Stored(),
              R"({"WorldRewards":["world_01"],"WatchedAdsTime":"03/04/2025 00:00:00","WatchedAdsCount":3})");
}

TEST_F(PlayerRewardsTest, TheCountStaysWithinTheDaysAllowance)
{
    PlayerRewards& rewards = Load(R"({"WatchedAdsTime":"03/03/2025 00:00:00","WatchedAdsCount":0})");
    rewards.WatchedAds();
    EXPECT_EQ(rewards.WatchedAdsCount(), 0) << "a video paid out with none left";
    // The save now has WorldRewards, which the loaded document lacked, so the part was written
    // even though the count stayed at 0.
    EXPECT_EQ(Stored(), R"({"WorldRewards":[],"WatchedAdsTime":"03/03/2025 00:00:00","WatchedAdsCount":0})");

    for (const auto& [stored, expected] : {std::pair{-4, 0}, std::pair{9, 3}}) {
        const PlayerRewards& loaded =
            Load(fmt::format(R"({{"WatchedAdsTime":"03/03/2025 00:00:00","WatchedAdsCount":{}}})", stored));
        EXPECT_EQ(loaded.WatchedAdsCount(), expected) << "a damaged save holding " << stored;
    }
}

TEST_F(PlayerRewardsTest, TheCountdownReadsLikeAClockAlsoForADayAhead)
{
    // A video watched "tomorrow" before the clock was set back a day: 34 hours to go.
    PlayerRewards& rewards = Load(R"({"WatchedAdsTime":"03/04/2025 00:00:00","WatchedAdsCount":0})");
    boot.host->Frame(0);
    EXPECT_EQ(rewards.WatchedAdsCount(), 0);
    // The stored day, the 4th, ends at midnight on the 5th. Those 34 hours are shown modulo 24, as
    // 10. A stored day in the future brings no refill either.
    EXPECT_EQ(rewards.TimeToNextAds(), "10:00:00");
}

TEST_F(PlayerRewardsTest, TheLoadCatchesUpADayMissedAndAnUnreadableDayRefillsOnTheFirstFrame)
{
    const PlayerRewards& today = Load(R"({"WatchedAdsTime":"03/03/2025 00:00:00","WatchedAdsCount":1})");
    EXPECT_EQ(today.WatchedAdsCount(), 1);
    EXPECT_EQ(refreshes, 0);

    const PlayerRewards& later = Load(R"({"WatchedAdsTime":"03/01/2025 00:00:00","WatchedAdsCount":0})");
    EXPECT_EQ(later.WatchedAdsCount(), 3) << "a day that ended while the game was closed";
    // A day in the past is refilled, announced and saved within the load, before any frame.
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(Stored(), R"({"WorldRewards":[],"WatchedAdsTime":"03/03/2025 00:00:00","WatchedAdsCount":3})");

    const PlayerRewards& unreadable = Load(R"({"WatchedAdsTime":"soon","WatchedAdsCount":0})");
    // The count is already whole after the load, while the event and the save follow on the frame,
    // as for a new player.
    EXPECT_EQ(unreadable.WatchedAdsCount(), 3) << "the saved count goes with its unreadable day";
    boot.host->Frame();
    EXPECT_EQ(refreshes, 2);
    EXPECT_EQ(Stored(), R"({"WorldRewards":[],"WatchedAdsTime":"03/03/2025 00:00:00","WatchedAdsCount":3})");
}

} // namespace
