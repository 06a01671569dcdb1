#pragma once

#include "engine/core/Event.h"
#include "engine/platform/DeviceRequest.h"

#include <memory>

namespace morsel {

// Asks the analytics service whether what it needs is present. When it is, uncaught
// exceptions are reported as fatal crashes; otherwise the status is logged and nothing
// else changes. Whoever starts it keeps it while the answer may still come.
class AnalyticsDependencyCheck
{
public:
    void Start();

private:
    std::shared_ptr<engine::DeviceRequest> m_request;
    engine::Subscription m_answered;
};

} // namespace morsel
