#pragma once

#include "engine/platform/WallClock.h"

#include <optional>
#include <string>
#include <string_view>

namespace morsel {

// Points in time as the player documents store them: local wall-clock date-times written
// MM/dd/yyyy HH:mm:ss in every language, so that a change of language cannot swap day and
// month. Fractions of a second are not kept.
class PlayerDataTime
{
public:
    PlayerDataTime() = delete;

    // The marker of a time that is not scheduled: the last instant of 31 December 9999.
    static engine::LocalTime NotScheduled();
    // The marker of a time that never was: midnight of 1 January of year 1.
    static engine::LocalTime Never();

    // Times outside the markers are written as the nearer marker.
    static std::string Format(engine::LocalTime time);
    // None for text of another form or naming no real date-time. The markers read back as
    // themselves.
    static std::optional<engine::LocalTime> Parse(std::string_view text);
};

} // namespace morsel
