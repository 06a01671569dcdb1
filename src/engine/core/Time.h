#pragma once

#include <cstdint>

namespace engine {

// The scene's clock: advanced once per frame by the host with the real frame time.
struct FrameClock
{
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    double time = 0;     // scaled seconds since the scene started
    double realTime = 0; // unscaled seconds since the scene started
    float timeScale = 1;
    std::uint64_t frame = 0;

    void Advance(float realDelta)
    {
        unscaledDeltaTime = realDelta;
        deltaTime = realDelta * timeScale;
        realTime += realDelta;
        time += deltaTime;
        ++frame;
    }
};

// Read access to the current scene's clock, for game code.
class Time
{
public:
    static float DeltaTime();
    static float UnscaledDeltaTime();
    static double Now();
    static double RealNow();
    static float TimeScale();
    static void SetTimeScale(float scale);
    static std::uint64_t FrameCount();
};

} // namespace engine
