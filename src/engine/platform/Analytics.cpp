/*
 * Hands an event to the subclass's Record only while collecting; nothing is queued.
 */
#include "engine/platform/Analytics.h"

namespace engine {

void Analytics::LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters)
{
    if (m_collecting)
        Record(name, parameters);
}

} // namespace engine
