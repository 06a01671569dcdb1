/*
 * Sends the query and keeps both the request and the subscription as members until the answer
 * comes. The handler captures nothing, so it works through the device services alone.
 */
#include "foundation/boot/AnalyticsDependencyCheck.h"

#include "engine/core/Log.h"
#include "engine/platform/DeviceServices.h"

namespace morsel {

void AnalyticsDependencyCheck::Start()
{
    m_request = engine::DeviceServices::Current()->GetAnalytics().CheckDependencies();
    m_answered = m_request->OnCompleted([](const engine::DeviceRequest& answer) {
        if (answer.Succeeded())
            engine::DeviceServices::Current()->GetAnalytics().SetReportUncaughtAsFatal(true);
        else
            engine::Log::Error("Could not resolve all analytics dependencies: {}", answer.Error());
    });
}

} // namespace morsel
