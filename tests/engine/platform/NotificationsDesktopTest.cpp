/*
 * Drives desktop notifications on a virtual clock, with a fake display that writes what it is
 * asked to do into a journal. The tests move the clock, call Update and compare the journal, so no
 * real time passes. Nothing takes effect between updates: both readiness and due reminders are
 * seen after Update.
 */
#include "engine/platform/NotificationsDesktop.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace engine;
using namespace std::chrono_literals;

namespace {

// Stands in for the desktop's notification service.
class FakeDisplay final : public NotificationsDisplay
{
public:
    explicit FakeDisplay(std::vector<std::string>& journal) : m_journal(journal) {}
    std::optional<std::uint32_t> Show(const std::string& title, const std::string&,
                                      const std::string&) override
    {
        m_journal.push_back("show " + title);
        // Ids start at 1, which is why the first reminder shown is later closed as "close 1".
        return ++m_lastId;
    }
    void Close(std::uint32_t id) override { m_journal.push_back("close " + std::to_string(id)); }

private:
    std::vector<std::string>& m_journal;
    std::uint32_t m_lastId = 0;
};

class NotificationsDesktopTest : public ::testing::Test
{
protected:
    Notification At(std::string title, std::chrono::minutes delay)
    {
        return {.title = std::move(title), .body = "", .deliveryTime = m_clock.Now() + delay};
    }

    // The order matters: m_notifications is built from the clock and the journal, so both are
    // declared before it and destroyed after it.
    std::vector<std::string> m_journal;
    WallClockVirtual m_clock{LocalTime{} + 1000h};
    NotificationsDesktop m_notifications{m_clock, std::make_unique<FakeDisplay>(m_journal)};
};

TEST_F(NotificationsDesktopTest, TheChannelIsReadyOnlyFromTheNextFrame)
{
    // An id of 0 means the reminder was not accepted.
    EXPECT_EQ(m_notifications.Schedule(At("early", 1min)), 0);
    auto initialization = m_notifications.Initialize({"default_channel", "Default", "Generic"});
    EXPECT_FALSE(initialization->IsDone());
    EXPECT_EQ(m_notifications.Schedule(At("early", 1min)), 0);
    m_notifications.Update();
    EXPECT_TRUE(initialization->Succeeded());
    EXPECT_TRUE(m_notifications.IsInitialized());
    EXPECT_GT(m_notifications.Schedule(At("ready", 1min)), 0);
}

TEST_F(NotificationsDesktopTest, AReminderIsShownWhenItFallsDueAndClearedWhenTheGameIsBack)
{
    m_notifications.Initialize({});
    m_notifications.Update();
    m_notifications.OnFocusChanged(false);
    m_notifications.Schedule(At("Energy", 70min));
    m_notifications.Schedule(At("Missions", 120min));
    const int cancelled = m_notifications.Schedule(At("Cancelled", 10min));
    m_notifications.Cancel(cancelled);

    // 69 minutes is past the cancelled reminder's 10 and one short of Energy's 70, so silence here
    // proves the cancel too.
    m_clock.Advance(69min);
    m_notifications.Update();
    EXPECT_TRUE(m_journal.empty());
    m_clock.Advance(1min);
    m_notifications.Update();
    // A second update at the same time must not show the reminder again.
    m_notifications.Update();
    EXPECT_EQ(m_journal, (std::vector<std::string>{"show Energy"}));

    m_notifications.OnFocusChanged(true);
    // Now 270 minutes in, Missions is long past its 120, yet it stays unshown because the game has
    // the focus.
    m_clock.Advance(200min);
    m_notifications.Update();
    EXPECT_EQ(m_journal, (std::vector<std::string>{"show Energy", "close 1"}));
}

} // namespace
