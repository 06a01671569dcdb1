/*
 * Fills a set of services with recorders, a fixed device and a virtual clock, and hands it to the
 * base class, which makes it the current set.
 */
#include "engine/platform/DeviceServicesRecording.h"

namespace engine {
namespace {

DeviceServices::Parts RecordingParts()
{
    using namespace std::chrono;
    DeviceServices::Parts parts;
    // A fixed day, so that runs repeat exactly: 1 June 2024, 10:00.
    parts.wallClock = std::make_unique<WallClockVirtual>(
        LocalTime{local_days{year{2024} / June / 1}.time_since_epoch()} + 10h);
    parts.deviceInfo = std::make_unique<DeviceInfoFixed>();
    parts.haptics = std::make_unique<HapticsRecorder>();
    parts.links = std::make_unique<LinksRecorder>();
    parts.notifications = std::make_unique<NotificationsRecorder>();
    parts.analytics = std::make_unique<AnalyticsRecorder>();
    parts.publisherSdk = std::make_unique<PublisherSdkRecorder>();
    parts.rewardedVideo = std::make_unique<RewardedVideoRecorder>();
    parts.reviewFlow = std::make_unique<ReviewFlowRecorder>();
    return parts;
}

} // namespace

// The parts are built before the base exists, hence a free function. The accessors in the header
// cast to the types chosen there, so the two must change together.
DeviceServicesRecording::DeviceServicesRecording() : DeviceServices(RecordingParts()) {}

} // namespace engine
