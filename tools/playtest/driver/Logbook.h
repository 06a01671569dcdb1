#pragma once

#include "engine/core/Log.h"

#include <string>
#include <vector>

namespace playtest {

// Keeps the warnings and errors the game writes while alive; the rest goes on to the terminal
// when asked.
class Logbook
{
public:
    explicit Logbook(bool echo = false);
    ~Logbook();
    Logbook(const Logbook&) = delete;
    Logbook& operator=(const Logbook&) = delete;

    const std::vector<std::string>& Troubles() const { return m_troubles; }

private:
    std::vector<std::string> m_troubles;
};

} // namespace playtest
