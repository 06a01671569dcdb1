/*
 * Turns linear progress into eased progress without keeping any state. Evaluate clamps the
 * progress, then chooses a formula by ease. Most families give only their in curve to Shaped,
 * which derives the out and in-out forms. Bounce starts from its out curve instead, and flash
 * first cuts the time into segments and shapes each one.
 */
#include "engine/tween/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kDefaultOvershoot = 1.70158f;

// Evaluate casts the distance from a family's first Ease value to this type, so the order here
// must match the order in Ease: InOutSine lies 2 after InSine, which is InOut.
enum class Side
{
    In,
    Out,
    InOut,
};

// Builds out and in-out from an in curve: out is the in curve turned end over end,
// in-out runs the in curve to the middle and the out curve after it.
template <typename In> float Shaped(Side side, float t, In in)
{
    switch (side) {
    case Side::In:
        return in(t);
    case Side::Out:
        return 1 - in(1 - t);
    case Side::InOut:
        // The halves meet at 0.5 as long as in(1) is 1. With u * u, t = 0.25 gives 0.25 / 2 =
        // 0.125 and t = 0.75 gives 1 - 0.125 = 0.875.
        return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
    }
    return t;
}

float BounceOut(float t)
{
    // Four parabolic hops of falling height, the first reaching 1 at t = 1 / 2.75.
    constexpr float kStrength = 7.5625f;
    constexpr float kStep = 2.75f;
    if (t < 1 / kStep)
        return kStrength * t * t;
    if (t < 2 / kStep) {
        // Moves t to the middle of the hop, where the value dips to 0.75. At either edge t is 0.5
        // / 2.75 away, which adds 0.25 and brings the curve back to 1.
        t -= 1.5f / kStep;
        return kStrength * t * t + 0.75f;
    }
    if (t < 2.5f / kStep) {
        t -= 2.25f / kStep;
        return kStrength * t * t + 0.9375f;
    }
    t -= 2.625f / kStep;
    return kStrength * t * t + 0.984375f;
}

float ElasticIn(float t, float amplitude, float period)
{
    // The wave is only near 0 at t = 0, so both ends are returned as they are.
    if (t <= 0 || t >= 1)
        return t;
    // Below 1 the asin argument would exceed 1 and give NaN.
    amplitude = std::max(amplitude, 1.0f);
    // Shifts the wave so that it meets 1 at t = 1: there the sine is -1 / amplitude, and the
    // product is negated.
    const float phase = period / (2 * kPi) * std::asin(1 / amplitude);
    const float shifted = t - 1;
    return -(amplitude * std::pow(2.0f, 10 * shifted) * std::sin((shifted - phase) * 2 * kPi / period));
}

float Flash(Side side, float t, float swings)
{
    const int count = std::max(1, static_cast<int>(std::lround(swings)));
    // At t = 1 the product equals count. Staying in the last segment makes local 1 there instead
    // of opening a new segment at 0.
    const int segment = std::min(static_cast<int>(t * static_cast<float>(count)), count - 1);
    const float local = t * static_cast<float>(count) - static_cast<float>(segment);
    const float shaped = Shaped(side, local, [](float u) { return u * u; });
    // Odd segments run back. With 2 swings and Side::In, t = 0.75 is halfway through segment 1 and
    // gives 1 - 0.25 = 0.75.
    return segment % 2 == 0 ? shaped : 1 - shaped;
}

float Power(Side side, float t, int power)
{
    return Shaped(side, t, [power](float u) { return std::pow(u, static_cast<float>(power)); });
}

} // namespace

float Evaluate(const EaseShape& shape, float t)
{
    t = std::clamp(t, 0.0f, 1.0f);
    // A negative parameter means unset, so a given 0 counts: back with 0 is plain u cubed, with no
    // overshoot.
    const float parameter = shape.parameter;
    switch (shape.ease) {
    case Ease::Linear:
        return t;
    case Ease::InSine:
    case Ease::OutSine:
    case Ease::InOutSine: {
        const auto side = static_cast<Side>(static_cast<int>(shape.ease) - static_cast<int>(Ease::InSine));
        return Shaped(side, t, [](float u) { return 1 - std::cos(u * kPi / 2); });
    }
    case Ease::InQuad:
        return Power(Side::In, t, 2);
    case Ease::OutQuad:
        return Power(Side::Out, t, 2);
    case Ease::InOutQuad:
        return Power(Side::InOut, t, 2);
    case Ease::InCubic:
        return Power(Side::In, t, 3);
    case Ease::OutCubic:
        return Power(Side::Out, t, 3);
    case Ease::InOutCubic:
        return Power(Side::InOut, t, 3);
    case Ease::InQuart:
        return Power(Side::In, t, 4);
    case Ease::OutQuart:
        return Power(Side::Out, t, 4);
    case Ease::InOutQuart:
        return Power(Side::InOut, t, 4);
    case Ease::InQuint:
        return Power(Side::In, t, 5);
    case Ease::OutQuint:
        return Power(Side::Out, t, 5);
    case Ease::InOutQuint:
        return Power(Side::InOut, t, 5);
    case Ease::InExpo:
    case Ease::OutExpo:
    case Ease::InOutExpo: {
        const auto side = static_cast<Side>(static_cast<int>(shape.ease) - static_cast<int>(Ease::InExpo));
        // The power alone would start at 1 / 1024, so 0 is set apart to begin exactly at the
        // start.
        return Shaped(side, t, [](float u) { return u <= 0 ? 0.0f : std::pow(2.0f, 10 * (u - 1)); });
    }
    case Ease::InCirc:
    case Ease::OutCirc:
    case Ease::InOutCirc: {
        const auto side = static_cast<Side>(static_cast<int>(shape.ease) - static_cast<int>(Ease::InCirc));
        return Shaped(side, t, [](float u) { return 1 - std::sqrt(std::max(0.0f, 1 - u * u)); });
    }
    case Ease::InBack:
    case Ease::OutBack:
    case Ease::InOutBack: {
        const auto side = static_cast<Side>(static_cast<int>(shape.ease) - static_cast<int>(Ease::InBack));
        float overshoot = parameter >= 0 ? parameter : kDefaultOvershoot;
        if (side == Side::InOut)
            overshoot *= 1.525f; // keeps the overshoot of each half about the same as a whole one
        // Negative while u is below overshoot / (overshoot + 1), about 0.63 for the default: this
        // is the pull back before the move.
        return Shaped(side, t, [overshoot](float u) { return u * u * ((overshoot + 1) * u - overshoot); });
    }
    case Ease::InElastic:
    case Ease::OutElastic:
    case Ease::InOutElastic: {
        const auto side = static_cast<Side>(static_cast<int>(shape.ease) - static_cast<int>(Ease::InElastic));
        const float amplitude = parameter >= 0 ? parameter : 1.0f;
        // The period is a divisor, so 0 also counts as unset here, unlike the amplitude.
        const float period = shape.period > 0 ? shape.period : (side == Side::InOut ? 0.45f : 0.3f);
        return Shaped(side, t, [amplitude, period](float u) { return ElasticIn(u, amplitude, period); });
    }
    case Ease::InBounce:
        return 1 - BounceOut(1 - t);
    case Ease::OutBounce:
        return BounceOut(t);
    case Ease::InOutBounce:
        return t < 0.5f ? (1 - BounceOut(1 - 2 * t)) / 2 : (1 + BounceOut(2 * t - 1)) / 2;
    case Ease::InFlash:
        return Flash(Side::In, t, parameter >= 0 ? parameter : 1);
    case Ease::OutFlash:
        return Flash(Side::Out, t, parameter >= 0 ? parameter : 1);
    case Ease::InOutFlash:
        return Flash(Side::InOut, t, parameter >= 0 ? parameter : 1);
    }
    return t;
}

} // namespace engine
