#pragma once

#include "engine/core/Routine.h"
#include "foundation/utils/Singleton.h"

#include <string>

namespace engine {
class Notifications;
}

namespace morsel {

// Local reminders. Once set up, each loss of focus schedules one: when energy will be full
// again, or, while energy is unlimited, when new missions arrive. It never cancels one. The
// reminders go through the device's notification service; the manager has no child objects.
class NotificationManager : public Singleton<NotificationManager>
{
public:
    NotificationManager() = default;
    // A copy finds the service when it is created.
    NotificationManager(const NotificationManager& other) : Singleton(other) {}

    void OnCreate() override;
    // Schedules the reminder when the game loses the focus.
    void OnFocusChanged(bool focused) override;

    // Registers the reminders' channel, over later frames, unless that is done or under way.
    void Setup();
    void ScheduleNotifications();
    // A reminder with that title and body, due that many minutes from now.
    void ScheduleNotification(const std::string& title, const std::string& body,
                              double scheduleTimeInMinutes);

private:
    engine::Routine Initialize();

    engine::Notifications* m_manager = nullptr;
    engine::RoutineHandle m_initialization;
};

} // namespace morsel
