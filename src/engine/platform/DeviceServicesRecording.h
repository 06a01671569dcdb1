/*
 * Gives tests typed access to services that the base class holds as plain interfaces. Each
 * accessor takes the reference from the matching base getter and casts it down, so a test inspects
 * the very object the game code used. The casts hold because the sole constructor installs exactly
 * these types and the base offers no way to replace a part.
 */
#pragma once

#include "engine/platform/AnalyticsRecorder.h"
#include "engine/platform/DeviceServices.h"
#include "engine/platform/HapticsRecorder.h"
#include "engine/platform/NotificationsRecorder.h"
#include "engine/platform/PublisherSdkRecorder.h"
#include "engine/platform/RewardedVideoRecorder.h"

namespace engine {

// Recording services, a virtual clock and a described device, for tests and tools:
// the same interfaces the game uses, each also reachable as what it is.
class DeviceServicesRecording final : public DeviceServices
{
public:
    DeviceServicesRecording();

    // static_cast checks nothing at run time: a part of another type would give undefined
    // behaviour, not an error.
    WallClockVirtual& Clock() const { return static_cast<WallClockVirtual&>(GetWallClock()); }
    DeviceInfoFixed& Device() const { return static_cast<DeviceInfoFixed&>(GetDeviceInfo()); }
    HapticsRecorder& HapticsRecord() const { return static_cast<HapticsRecorder&>(GetHaptics()); }
    LinksRecorder& LinksRecord() const { return static_cast<LinksRecorder&>(GetLinks()); }
    NotificationsRecorder& NotificationsRecord() const
    {
        return static_cast<NotificationsRecorder&>(GetNotifications());
    }
    AnalyticsRecorder& AnalyticsRecord() const { return static_cast<AnalyticsRecorder&>(GetAnalytics()); }
    PublisherSdkRecorder& PublisherRecord() const
    {
        return static_cast<PublisherSdkRecorder&>(GetPublisherSdk());
    }
    RewardedVideoRecorder& VideosRecord() const
    {
        return static_cast<RewardedVideoRecorder&>(GetRewardedVideo());
    }
    ReviewFlowRecorder& ReviewRecord() const { return static_cast<ReviewFlowRecorder&>(GetReviewFlow()); }
};

} // namespace engine
