/*
 * Installs a log sink for the object's lifetime that keeps every line above Info, marked as error
 * or warning, and prints to stderr.
 */
#include "driver/Logbook.h"

#include <cstdio>

namespace playtest {

Logbook::Logbook(bool echo)
{
    engine::Log::SetSink([this, echo](engine::LogLevel level, std::string_view text) {
        // A machine without sound is no fault of the game.
        const bool silent = text.find("no sound device") != std::string_view::npos;
        if (level != engine::LogLevel::Info && !silent)
            m_troubles.push_back(std::string(level == engine::LogLevel::Error ? "error: " : "warning: ") +
                                 std::string(text));
        // A missing sound device is left out of the troubles but still printed.
        if (echo || level != engine::LogLevel::Info)
            std::fprintf(stderr, "%.*s\n", static_cast<int>(text.size()), text.data());
    });
}

Logbook::~Logbook()
{
    // The sink captured this, so it must go before m_troubles does.
    engine::Log::SetSink({});
}

} // namespace playtest
