#include "engine/platform/PublisherSdk.h"

#include "engine/core/Log.h"

namespace engine {

Subscription PublisherSdkDesktop::OnConsent(ConsentListener listener)
{
    // Consent never changes here, so nothing needs to hear of it later.
    listener(Consent{});
    return {};
}

void PublisherSdkDesktop::ReportLevelStarted(std::string_view level)
{
    Log::Info("publisher: level {} started", level);
}

void PublisherSdkDesktop::ReportLevelFinished(std::string_view level, bool completed, float score)
{
    Log::Info("publisher: level {} finished, {}, score {}", level, completed ? "completed" : "failed", score);
}

bool PublisherSdkDesktop::ShowPrivacyScreen()
{
    Log::Info("publisher: there is no privacy screen on this device");
    return false;
}

} // namespace engine
