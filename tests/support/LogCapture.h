#pragma once

#include "engine/core/Log.h"

#include <string>
#include <vector>

namespace testing_support {

// Collects the log while alive, so tests can assert on what was written.
class LogCapture
{
public:
    struct Line
    {
        engine::LogLevel level;
        std::string text;
    };

    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Line>& Lines() const { return m_lines; }
    bool Contains(std::string_view text) const;
    int Count(engine::LogLevel level) const;
    void Clear() { m_lines.clear(); }

private:
    std::vector<Line> m_lines;
};

} // namespace testing_support
