/*
 * Holds notifications in a list that callers can inspect. Initialize hands out a request, Update
 * completes it, and Schedule takes entries once that request has succeeded. Entries leave the list
 * through Cancel or CancelAll, not because their time has come.
 */
#pragma once

#include "engine/platform/Notifications.h"

#include <algorithm>
#include <vector>

namespace engine {

// Keeps what was scheduled and never shows it; initialised at the next Update.
class NotificationsRecorder final : public Notifications
{
public:
    struct Scheduled
    {
        int id;
        Notification notification;
    };

    std::shared_ptr<DeviceRequest> Initialize(NotificationChannel channel) override
    {
        m_channel = std::move(channel);
        // A repeated call replaces the channel but returns the same request, so callers share one
        // answer.
        if (!m_initialization)
            m_initialization = DeviceRequest::Make();
        return m_initialization;
    }
    bool IsInitialized() const override { return m_initialization && m_initialization->Succeeded(); }
    int Schedule(Notification notification) override
    {
        if (!IsInitialized())
            return 0;
        // Ids start at 1, which leaves 0 to mean refused, and go on counting after a cancel.
        m_scheduled.push_back({++m_lastId, std::move(notification)});
        return m_lastId;
    }
    void Cancel(int id) override
    {
        std::erase_if(m_scheduled, [id](const Scheduled& entry) { return entry.id == id; });
    }
    void CancelAll() override { m_scheduled.clear(); }
    void Update() override
    {
        if (m_initialization)
            m_initialization->Complete();
    }

    const NotificationChannel& Channel() const { return m_channel; }
    const std::vector<Scheduled>& Pending() const { return m_scheduled; }

private:
    std::shared_ptr<DeviceRequest> m_initialization;
    NotificationChannel m_channel;
    std::vector<Scheduled> m_scheduled;
    int m_lastId = 0;
};

} // namespace engine
