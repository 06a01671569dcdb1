/*
 * Reads the system time as local calendar fields and rebuilds it as a zoneless date-time, from
 * which the hour is taken.
 */
#include "engine/platform/WallClock.h"

#include <ctime>

namespace engine {

int WallClock::Hour() const
{
    const LocalTime now = Now();
    // Flooring to midnight leaves the time within the day: 14:59 gives 14.
    const auto day = std::chrono::floor<std::chrono::days>(now);
    return static_cast<int>(std::chrono::duration_cast<std::chrono::hours>(now - day).count());
}

LocalTime WallClockSystem::Now() const
{
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    const local_days day{year{local.tm_year + 1900} / (local.tm_mon + 1) / local.tm_mday};
    // std::tm stops at whole seconds, so the milliseconds come from the original time.
    const auto fraction = duration_cast<milliseconds>(now.time_since_epoch()) % 1000;
    return LocalTime{day.time_since_epoch()} + hours{local.tm_hour} + minutes{local.tm_min} +
           std::chrono::seconds{local.tm_sec} + fraction;
}

} // namespace engine
