#pragma once

#include <fmt/format.h>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel
{
    Info,
    Warning,
    Error,
};

// The engine's log: standard error by default; tests and tools may route it elsewhere.
class Log
{
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Write(LogLevel level, std::string_view message);
    static void Info(std::string_view message) { Write(LogLevel::Info, message); }
    static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
    static void Error(std::string_view message) { Write(LogLevel::Error, message); }

    template <typename... Args> static void Info(fmt::format_string<Args...> format, Args&&... args)
    {
        Info(std::string_view{fmt::format(format, std::forward<Args>(args)...)});
    }
    template <typename... Args> static void Warning(fmt::format_string<Args...> format, Args&&... args)
    {
        Warning(std::string_view{fmt::format(format, std::forward<Args>(args)...)});
    }
    template <typename... Args> static void Error(fmt::format_string<Args...> format, Args&&... args)
    {
        Error(std::string_view{fmt::format(format, std::forward<Args>(args)...)});
    }

    // Replaces the sink; an empty sink restores standard error.
    static void SetSink(Sink sink);
};

} // namespace engine
