/*
 * Keeps reminders in memory and shows them once the clock reaches their time. A reminder starts in
 * m_pending, and Update() moves it to m_shown with the id the display gave it, so that Cancel()
 * can find it in either list. Initialize() must be called and one Update() must pass before
 * Schedule() accepts anything.
 */
#include "engine/platform/NotificationsDesktop.h"

#include <algorithm>

namespace engine {

NotificationsDesktop::NotificationsDesktop(const WallClock& clock,
                                           std::unique_ptr<NotificationsDisplay> display)
    : m_clock(clock), m_display(std::move(display))
{
}

std::shared_ptr<DeviceRequest> NotificationsDesktop::Initialize(NotificationChannel /*channel*/)
{
    // A desktop has no channels to register: the answer comes with the next frame.
    if (!m_initialization)
        m_initialization = DeviceRequest::Make();
    return m_initialization;
}

int NotificationsDesktop::Schedule(Notification notification)
{
    if (!m_initialized)
        return 0;
    m_pending.push_back({++m_lastId, std::move(notification)});
    return m_lastId;
}

void NotificationsDesktop::Cancel(int id)
{
    std::erase_if(m_pending, [id](const Pending& entry) { return entry.id == id; });
    // The predicate also closes the notification, using the display's id and not ours.
    std::erase_if(m_shown, [this, id](const Shown& entry) {
        if (entry.id == id)
            m_display->Close(entry.displayId);
        return entry.id == id;
    });
}

void NotificationsDesktop::CancelAll()
{
    m_pending.clear();
    for (const Shown& entry : m_shown)
        m_display->Close(entry.displayId);
    m_shown.clear();
}

void NotificationsDesktop::Update()
{
    if (m_initialization && !m_initialized) {
        // Set first, so the service already counts as ready when the request completes.
        m_initialized = true;
        m_initialization->Complete();
    }
    if (m_pending.empty())
        return;
    const LocalTime now = m_clock.Now();
    std::erase_if(m_pending, [this, now](const Pending& entry) {
        // A reminder for 10:00 stays at 09:59 and is due from 10:00 on.
        if (entry.notification.deliveryTime > now)
            return false;
        const Notification& shown = entry.notification;
        if (auto displayId = m_display->Show(shown.title, shown.body, shown.smallIcon))
            m_shown.push_back({entry.id, *displayId});
        // A reminder that could not be shown is dropped as well, not tried again each frame.
        return true;
    });
}

void NotificationsDesktop::OnFocusChanged(bool focused)
{
    // Returning to the game also discards reminders still pending; they must be scheduled again.
    if (focused)
        CancelAll();
}

} // namespace engine
