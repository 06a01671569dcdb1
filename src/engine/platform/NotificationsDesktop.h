#pragma once

#include "engine/platform/Notifications.h"
#include "engine/platform/NotificationsDisplay.h"

#include <memory>
#include <vector>

namespace engine {

// Reminders on a desktop: one that falls due while the game runs is shown as a
// desktop notification; regaining the focus clears those shown and those waiting,
// as the game schedules afresh each time it goes to the background.
class NotificationsDesktop final : public Notifications
{
public:
    NotificationsDesktop(const WallClock& clock, std::unique_ptr<NotificationsDisplay> display);

    std::shared_ptr<DeviceRequest> Initialize(NotificationChannel channel) override;
    bool IsInitialized() const override { return m_initialized; }
    int Schedule(Notification notification) override;
    void Cancel(int id) override;
    void CancelAll() override;
    void Update() override;
    void OnFocusChanged(bool focused) override;

private:
    struct Pending
    {
        int id;
        Notification notification;
    };
    struct Shown
    {
        int id;
        std::uint32_t displayId;
    };

    const WallClock& m_clock;
    std::unique_ptr<NotificationsDisplay> m_display;
    std::shared_ptr<DeviceRequest> m_initialization;
    std::vector<Pending> m_pending;
    std::vector<Shown> m_shown;
    int m_lastId = 0;
    bool m_initialized = false;
};

} // namespace engine
