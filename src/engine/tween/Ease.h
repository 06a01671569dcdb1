#pragma once

namespace engine {

// The shape of a tween's progress over its duration. Most ease in, out or both.
enum class Ease
{
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
    // Swings between the start and the end a number of times: an odd count ends
    // at the end, an even one back at the start (a blink).
    InFlash,
    OutFlash,
    InOutFlash,
};

inline constexpr Ease kDefaultEase = Ease::OutQuad;

// What shapes the eases that take a parameter. Unset values take each ease's own default.
struct EaseShape
{
    Ease ease = kDefaultEase;
    // Overshoot for back (1.70158), amplitude for elastic (1), swings for flash (1).
    float parameter = -1;
    // Period for elastic (0.3; 0.45 in-out).
    float period = -1;
};

// Maps progress t in 0..1 to eased progress: 0 at 0 and 1 at 1 (flashes with an even
// count end at 0); back and elastic overshoot in between.
float Evaluate(const EaseShape& shape, float t);
inline float Evaluate(Ease ease, float t)
{
    return Evaluate(EaseShape{ease}, t);
}

} // namespace engine
