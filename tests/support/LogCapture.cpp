/*
 * Gathers the engine's log lines into a list for as long as the object lives, and answers searches
 * and counts from that list.
 */
#include "support/LogCapture.h"

namespace testing_support {

LogCapture::LogCapture()
{
    engine::Log::SetSink([this](engine::LogLevel level, std::string_view text) {
        m_lines.push_back({level, std::string(text)});
    });
}

LogCapture::~LogCapture()
{
    // The sink captures this object, so it must be replaced before m_lines is destroyed.
    engine::Log::SetSink({});
}

bool LogCapture::Contains(std::string_view text) const
{
    for (const auto& line : m_lines)
        if (line.text.find(text) != std::string::npos)
            return true;
    return false;
}

int LogCapture::Count(engine::LogLevel level) const
{
    int count = 0;
    for (const auto& line : m_lines)
        count += line.level == level;
    return count;
}

} // namespace testing_support
