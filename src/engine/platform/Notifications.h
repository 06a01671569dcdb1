#pragma once

#include "engine/platform/DeviceRequest.h"
#include "engine/platform/WallClock.h"

#include <memory>
#include <string>

namespace engine {

struct NotificationChannel
{
    std::string id{};
    std::string name{};
    std::string description{};
};

// A reminder shown at a local time, even when the game is not in front.
struct Notification
{
    std::string title{};
    std::string body{};
    LocalTime deliveryTime{};
    std::string smallIcon{};
    bool autoCancel = true; // dismissed when tapped
};

// Local reminders, sent through one channel.
class Notifications
{
public:
    virtual ~Notifications() = default;

    // Registers the channel; answered over later frames. Nothing can be scheduled before.
    virtual std::shared_ptr<DeviceRequest> Initialize(NotificationChannel channel) = 0;
    virtual bool IsInitialized() const = 0;
    // The reminder's id, or 0 when the service is not initialised yet.
    virtual int Schedule(Notification notification) = 0;
    virtual void Cancel(int id) = 0;
    virtual void CancelAll() = 0;

    // Host side: each frame, and when the game gains or loses the focus.
    virtual void Update() {}
    virtual void OnFocusChanged(bool /*focused*/) {}
};

} // namespace engine
