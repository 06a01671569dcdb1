#pragma once

#include "engine/platform/Analytics.h"

namespace engine {

// Keeps the events collected, for tests; its dependency check answers as told.
class AnalyticsRecorder final : public Analytics
{
public:
    struct Entry
    {
        std::string name;
        std::vector<AnalyticsParameter> parameters;
    };

    const std::vector<Entry>& Events() const { return m_events; }
    bool ReportsUncaughtAsFatal() const { return m_fatal; }
    // The status the next dependency check answers with; empty means available.
    void SetDependencyStatus(std::string status) { m_status = std::move(status); }

    std::shared_ptr<DeviceRequest> CheckDependencies() override { return DeviceRequest::Answered(m_status); }
    void SetReportUncaughtAsFatal(bool fatal) override { m_fatal = fatal; }

protected:
    void Record(std::string_view name, const std::vector<AnalyticsParameter>& parameters) override
    {
        m_events.push_back({std::string(name), parameters});
    }

private:
    std::vector<Entry> m_events;
    std::string m_status;
    bool m_fatal = false;
};

} // namespace engine
