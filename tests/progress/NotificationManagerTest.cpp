/*
 * Starts the game from stored energy and missions, takes the focus away and checks which reminder
 * is scheduled and for when. Start() writes the documents, builds the scene and, unless told
 * otherwise, completes the channel setup, which needs a service update and a frame after Setup().
 * Reminder() then reads the recorder's pending list and measures the delay from the time the
 * documents were written. Nothing is scheduled until the channel is ready.
 */
#include "progress/NotificationManager.h"

#include "progress/PlayerDataTime.h"
#include "progress/SaveManager.h"
#include "support/ContentRecords.h"
#include "support/LogCapture.h"
#include "support/ProgressScene.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <optional>

using namespace morsel;
using namespace std::chrono;
using testing_support::ProgressScene;

namespace {

struct NotificationManagerTest : ::testing::Test
{
    NotificationManagerTest()
    {
        for (std::string_view file : testing_support::kContentFiles)
            game.CopyShipped(std::string(file));
    }

    ProgressScene game{"notification_manager"};
    engine::NotificationsRecorder& notifications = game.services.NotificationsRecord();
    NotificationManager* manager = nullptr;
    engine::LocalTime written; // when the documents were stored

    // A start with that much energy, its next point due that many minutes from now, and that
    // many missions; the reminders are set up unless told.
    void Start(int energy, minutes nextPoint, int missions = 5, bool unlimited = false, bool setUp = true)
    {
        // Taken before anything is built, as every due time below and every delay in Reminder()
        // counts from it.
        written = game.Now();
        // Doubled braces are how fmt writes a literal brace; the single pairs take the energy, the
        // refill time and the unlimited flag.
        game.store.SetString(
            "playerCurrency",
            fmt::format(R"({{"Currencies":[{{"Type":2,"Amount":{}}}],"NextEnergyRefillTime":"{}",)"
                        R"("IsEnergyUnlimited":{}}})",
                        energy, PlayerDataTime::Format(game.Now() + nextPoint), unlimited));
        std::string infos;
        // The comma goes before every entry but the first, so zero missions still give a valid
        // empty list.
        for (int index = 0; index < missions; ++index)
            infos += fmt::format(R"({}{{"Id":"feed_clients","Amount":10}})", index == 0 ? "" : ",");
        game.store.SetString("playerMissions",
                             fmt::format(R"({{"MissionInfos":[{}],"NextMissionsTime":"{}"}})", infos,
                                         PlayerDataTime::Format(game.Now() + hours{2})));
        game.Start([this] { game.scene->CreateObject("save").AddComponent<SaveManager>(); });
        manager = &game.scene->CreateObject("notifications").AddComponent<NotificationManager>();
        if (!setUp)
            return;
        manager->Setup();
        // The channel is answered later and not inside Setup(). Without this update and the frame
        // after it, a loss of focus would send nothing.
        game.services.Update();
        game.host->Frame();
    }
    // The one reminder scheduled: its title and its delay in minutes from the start.
    std::optional<std::pair<std::string, long long>> Reminder() const
    {
        // Empty when nothing is pending and also when several reminders are, so a value means
        // exactly one.
        if (notifications.Pending().size() != 1)
            return std::nullopt;
        const engine::Notification& sent = notifications.Pending()[0].notification;
        // Rounding to whole minutes keeps a difference of less than half a minute from changing
        // the result.
        return std::pair{sent.title, round<minutes>(sent.deliveryTime - written).count()};
    }
};

TEST_F(NotificationManagerTest, TheChannelIsRegisteredOnce)
{
    game.scene->CreateObject("notifications").AddComponent<NotificationManager>().Setup();
    EXPECT_FALSE(notifications.IsInitialized()) << "it is answered over later frames";
    game.services.Update();
    game.host->Frame();
    EXPECT_TRUE(notifications.IsInitialized());
    EXPECT_EQ(notifications.Channel().id, "default_channel");
    EXPECT_EQ(notifications.Channel().name, "Default Game Channel");
    EXPECT_EQ(notifications.Channel().description, "Generic notifications");
}

// Energy is full at 5. With 2 points and the next due in 10 minutes, three are missing: one after
// 10 minutes and two more at 30 each, so 10 + 60 = 70. With 4 points only the next one counts,
// hence 25. Unlimited energy turns the reminder to the missions, which Start() sets two hours
// ahead, hence 120, and a full list of five needs none. Full energy sends nothing even though
// missions are missing.
TEST_F(NotificationManagerTest, LosingTheFocusRemindsWhenEnergyOrMissionsWillBeBack)
{
    struct Case
    {
        const char* what;
        int energy;
        int nextPoint;
        int missions;
        bool unlimited;
        std::optional<std::pair<std::string, long long>> reminder;
    };
    for (const Case& c :
         {Case{"two points", 2, 10, 5, false, std::pair{"Notification.Energy", 70LL}},
          Case{"one point", 4, 25, 5, false, std::pair{"Notification.Energy", 25LL}},
          Case{"full energy", 5, 0, 2, false, std::nullopt},
          Case{"unlimited, every mission there", 1, 10, 5, true, std::nullopt},
          Case{"unlimited, missions to come", 1, 10, 3, true, std::pair{"Notification.Missions", 120LL}}}) {
        SCOPED_TRACE(c.what);
        // The cases share one store and one recorder, so both are emptied; a reminder left from
        // the case before would make two pending.
        game.store.DeleteAll();
        notifications.CancelAll();
        Start(c.energy, minutes{c.nextPoint}, c.missions, c.unlimited);
        // Opened after the start, so that the line looked for below comes from this loss of focus.
        testing_support::LogCapture log;
        game.host->SetFocus(false);
        EXPECT_EQ(Reminder(), c.reminder);
        if (c.reminder) {
            EXPECT_EQ(notifications.Pending()[0].notification.body, "");
            EXPECT_EQ(notifications.Pending()[0].notification.smallIcon, "icon_0");
            EXPECT_TRUE(notifications.Pending()[0].notification.autoCancel);
            EXPECT_TRUE(log.Contains("[NotificationManager] Notification sent"));
        }
    }
}

TEST_F(NotificationManagerTest, EachLossOfFocusAddsOneAndNothingIsSentWhenOff)
{
    Start(3, minutes{5});
    game.host->SetFocus(true);
    EXPECT_TRUE(notifications.Pending().empty()) << "gaining the focus sends nothing";
    game.host->SetFocus(false);
    game.host->SetFocus(true);
    game.host->SetFocus(false);
    // Two losses of focus leave two reminders, even though the player came back in between.
    EXPECT_EQ(notifications.Pending().size(), 2u) << "the game cancels none";

    notifications.CancelAll();
    SaveManager::SetNotificationsEnabled(false);
    game.host->SetFocus(false);
    EXPECT_TRUE(notifications.Pending().empty());
}

TEST_F(NotificationManagerTest, NothingIsSentBeforeTheChannelIsSetUp)
{
    // The last argument leaves out Setup(), while the manager itself exists and hears the focus
    // change.
    Start(3, minutes{5}, 5, false, false);
    game.host->SetFocus(false);
    EXPECT_TRUE(notifications.Pending().empty());

    manager->Setup();
    game.services.Update();
    game.host->Frame();
    manager->ScheduleNotification("title", "body", 1.5);
    // Just the one scheduled by hand: the reminder skipped before the setup is not sent
    // afterwards.
    ASSERT_EQ(notifications.Pending().size(), 1u);
    EXPECT_EQ(notifications.Pending()[0].notification.title, "title");
    EXPECT_EQ(notifications.Pending()[0].notification.body, "body");
    // The delay is given in minutes, so 1.5 must become 90 seconds and not be cut to one minute.
    EXPECT_EQ(notifications.Pending()[0].notification.deliveryTime, game.Now() + seconds{90})
        << "fractions kept";
}

} // namespace
