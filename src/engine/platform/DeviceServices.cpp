/*
 * Assembles the desktop's services and keeps track of the current set. Each set remembers the one
 * it displaced, so sets stack: after making A and then B, Current() gives B, and destroying B
 * brings back A. The host's frame call is passed to notifications and rewarded video, its focus
 * call to notifications alone.
 */
#include "engine/platform/DeviceServices.h"

#include "engine/platform/AnalyticsDesktop.h"
#include "engine/platform/HapticsDesktop.h"
#include "engine/platform/NotificationsBus.h"
#include "engine/platform/NotificationsDesktop.h"

namespace engine {
namespace {

DeviceServices*& CurrentServices()
{
    static DeviceServices* current = nullptr;
    return current;
}

} // namespace

DeviceServices::DeviceServices(Parts parts) : m_parts(std::move(parts)), m_previous(CurrentServices())
{
    CurrentServices() = this;
}

DeviceServices::~DeviceServices()
{
    // A set that is no longer current leaves the newer one in place.
    if (CurrentServices() == this)
        CurrentServices() = m_previous;
}

DeviceServices* DeviceServices::Current()
{
    return CurrentServices();
}

std::unique_ptr<DeviceServices> DeviceServices::Desktop(std::string application)
{
    Parts parts;
    parts.wallClock = std::make_unique<WallClockSystem>();
    parts.deviceInfo = std::make_unique<DeviceInfoDesktop>();
    parts.haptics = std::make_unique<HapticsDesktop>();
    parts.links = std::make_unique<LinksDesktop>();
    // The clock must be made first, as it is dereferenced here. Moving the parts later moves only
    // pointers, so this reference still names the same clock.
    parts.notifications = std::make_unique<NotificationsDesktop>(
        *parts.wallClock, std::make_unique<NotificationsBus>(std::move(application)));
    parts.analytics = std::make_unique<AnalyticsDesktop>();
    parts.publisherSdk = std::make_unique<PublisherSdkDesktop>();
    parts.rewardedVideo = std::make_unique<RewardedVideoDesktop>();
    parts.reviewFlow = std::make_unique<ReviewFlowDesktop>();
    return std::make_unique<DeviceServices>(std::move(parts));
}

void DeviceServices::Update()
{
    // Neither pointer is checked: every set must be built with both.
    m_parts.notifications->Update();
    m_parts.rewardedVideo->Update();
}

void DeviceServices::OnFocusChanged(bool focused)
{
    m_parts.notifications->OnFocusChanged(focused);
}

} // namespace engine
