#pragma once

#include <chrono>

namespace engine {

// A local date-time: what the device's clock shows, with no time zone attached.
using LocalTime = std::chrono::local_time<std::chrono::milliseconds>;

// The device's local wall clock, behind an interface so tests can set the time.
class WallClock
{
public:
    virtual ~WallClock() = default;
    virtual LocalTime Now() const = 0;
    // The hour of the day, 0 to 23.
    int Hour() const;
};

// The system's clock in the local time zone.
class WallClockSystem final : public WallClock
{
public:
    LocalTime Now() const override;
};

// A clock that shows what it is told.
class WallClockVirtual final : public WallClock
{
public:
    explicit WallClockVirtual(LocalTime now = {}) : m_now(now) {}
    LocalTime Now() const override { return m_now; }
    void Set(LocalTime now) { m_now = now; }
    void Advance(std::chrono::milliseconds step) { m_now += step; }

private:
    LocalTime m_now;
};

} // namespace engine
