#pragma once

#include "engine/platform/DeviceRequest.h"

#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

struct AnalyticsParameter
{
    std::string name;
    std::variant<std::string, long long, double> value;
};

// Analytics events with named parameters, collected only while consent allows,
// and crash reporting.
class Analytics
{
public:
    // The service's standard names.
    static constexpr std::string_view kLevelStart = "level_start";
    static constexpr std::string_view kLevelEnd = "level_end";
    static constexpr std::string_view kTutorialBegin = "tutorial_begin";
    static constexpr std::string_view kTutorialComplete = "tutorial_complete";
    static constexpr std::string_view kSpendVirtualCurrency = "spend_virtual_currency";
    static constexpr std::string_view kAdImpression = "ad_impression";
    static constexpr std::string_view kLevelName = "level_name";
    static constexpr std::string_view kSuccess = "success";

    virtual ~Analytics() = default;

    // Off until consent switches it on.
    bool IsCollectionEnabled() const { return m_collecting; }
    void SetCollectionEnabled(bool enabled) { m_collecting = enabled; }
    // Dropped while collection is off.
    void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters = {});

    // Checks that what the service needs is present; the error names the status.
    virtual std::shared_ptr<DeviceRequest> CheckDependencies() = 0;
    // Whether an uncaught exception is reported as a fatal crash.
    virtual void SetReportUncaughtAsFatal(bool fatal) = 0;

protected:
    virtual void Record(std::string_view name, const std::vector<AnalyticsParameter>& parameters) = 0;

private:
    bool m_collecting = false;
};

} // namespace engine
