#pragma once

#include <algorithm>
#include <cmath>

namespace engine::scroll {

// Moves `current` towards `target` like a critically damped spring that takes about
// `smoothTime` seconds, keeping its speed between calls.
inline float SmoothDamp(float current, float target, float& speed, float smoothTime, float deltaTime)
{
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2 / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (speed + omega * change) * deltaTime;
    speed = (speed - omega * temp) * decay;
    float result = target + (change + temp) * decay;
    // Never overshoot the target.
    if ((target - current > 0) == (result > target)) {
        result = target;
        speed = 0;
    }
    return result;
}

// How far content dragged `overStretch` past its end actually moves: less and less
// the further it goes, never more than the view's size.
inline float RubberDelta(float overStretch, float viewSize)
{
    if (viewSize <= 0)
        return 0;
    const float pull = 1 - 1 / (std::abs(overStretch) * 0.55f / viewSize + 1);
    return std::copysign(pull * viewSize, overStretch);
}

} // namespace engine::scroll
