#pragma once

#include "engine/platform/Analytics.h"

#include <exception>

namespace engine {

// Analytics that stay on this machine: each event collected is a line of the log,
// and a crash reported as fatal names the uncaught exception in the log.
class AnalyticsDesktop final : public Analytics
{
public:
    AnalyticsDesktop() = default;
    ~AnalyticsDesktop() override;
    AnalyticsDesktop(const AnalyticsDesktop&) = delete;
    AnalyticsDesktop& operator=(const AnalyticsDesktop&) = delete;

    std::shared_ptr<DeviceRequest> CheckDependencies() override { return DeviceRequest::Answered(); }
    void SetReportUncaughtAsFatal(bool fatal) override;

    static std::string Describe(std::string_view name, const std::vector<AnalyticsParameter>& parameters);

protected:
    void Record(std::string_view name, const std::vector<AnalyticsParameter>& parameters) override;

private:
    bool m_reporting = false;
};

} // namespace engine
