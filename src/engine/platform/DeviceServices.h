#pragma once

#include "engine/platform/Analytics.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/Links.h"
#include "engine/platform/Notifications.h"
#include "engine/platform/PublisherSdk.h"
#include "engine/platform/ReviewFlow.h"
#include "engine/platform/RewardedVideo.h"
#include "engine/platform/WallClock.h"

#include <memory>
#include <string>

namespace engine {

// One of each device service. The host makes the desktop's or a recording set and
// keeps it for as long as the game runs; game code reaches it through Current().
class DeviceServices
{
public:
    struct Parts
    {
        std::unique_ptr<WallClock> wallClock;
        std::unique_ptr<DeviceInfo> deviceInfo;
        std::unique_ptr<Haptics> haptics;
        std::unique_ptr<Links> links;
        std::unique_ptr<Notifications> notifications; // may read the wall clock
        std::unique_ptr<Analytics> analytics;
        std::unique_ptr<PublisherSdk> publisherSdk;
        std::unique_ptr<RewardedVideo> rewardedVideo;
        std::unique_ptr<ReviewFlow> reviewFlow;
    };

    explicit DeviceServices(Parts parts);
    virtual ~DeviceServices();
    DeviceServices(const DeviceServices&) = delete;
    DeviceServices& operator=(const DeviceServices&) = delete;

    // This desktop's services; the application's name titles its notifications.
    static std::unique_ptr<DeviceServices> Desktop(std::string application);
    // The last set made that is still alive.
    static DeviceServices* Current();

    WallClock& GetWallClock() const { return *m_parts.wallClock; }
    DeviceInfo& GetDeviceInfo() const { return *m_parts.deviceInfo; }
    Haptics& GetHaptics() const { return *m_parts.haptics; }
    Links& GetLinks() const { return *m_parts.links; }
    Notifications& GetNotifications() const { return *m_parts.notifications; }
    Analytics& GetAnalytics() const { return *m_parts.analytics; }
    PublisherSdk& GetPublisherSdk() const { return *m_parts.publisherSdk; }
    RewardedVideo& GetRewardedVideo() const { return *m_parts.rewardedVideo; }
    ReviewFlow& GetReviewFlow() const { return *m_parts.reviewFlow; }

    // Host side: once per frame, to deliver what comes later (reminders falling
    // due, advertising answers); and on each change of focus.
    void Update();
    void OnFocusChanged(bool focused);

private:
    Parts m_parts;
    DeviceServices* m_previous = nullptr;
};

} // namespace engine
