/*
 * Evaluates the easing curves at chosen times and compares them with values that follow from their
 * formulas. One test samples points inside the curves, one the two ends of every ease up to
 * InOutFlash, and one the extra parameter that EaseShape carries for back and flash.
 */
#include "engine/tween/Ease.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace engine;

namespace {

// A point on a curve: expected is what ease returns at progress t, and may lie outside 0 to 1, as
// it does for the back eases.
struct Sample
{
    Ease ease;
    float t;
    float expected;
};

TEST(EaseTest, MatchesItsCurveAtSamplePoints)
{
    // The in and out forms mirror each other: OutBounce gives 0.765625 at one half, so InBounce
    // gives 1 - 0.765625 = 0.234375. InOutQuad at 0.25 is 2 * 0.25 * 0.25 = 0.125.
    const Sample samples[] = {
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::InSine, 0.5f, 1 - std::sqrt(0.5f)},
        {Ease::OutSine, 0.5f, std::sqrt(0.5f)},
        {Ease::InOutSine, 0.25f, (1 - std::sqrt(0.5f)) / 2},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::OutQuart, 0.5f, 0.9375f},
        {Ease::InQuint, 0.5f, 0.03125f},
        {Ease::OutQuint, 0.5f, 0.96875f},
        {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::OutExpo, 0.5f, 0.96875f},
        {Ease::InCirc, 0.5f, 1 - std::sqrt(0.75f)},
        {Ease::OutCirc, 0.5f, std::sqrt(0.75f)},
        {Ease::InBack, 0.5f, -0.0876975f},
        {Ease::OutBack, 0.5f, 1.0876975f},
        {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InBounce, 0.5f, 0.234375f},
        {Ease::OutBounce, 1 / 2.75f, 1.0f},
        {Ease::InFlash, 0.5f, 0.25f},
        {Ease::OutFlash, 0.5f, 0.75f},
    };
    for (const Sample& sample : samples)
        EXPECT_NEAR(Evaluate(sample.ease, sample.t), sample.expected, 1e-4f)
            << "ease " << static_cast<int>(sample.ease) << " at " << sample.t;
}

TEST(EaseTest, EveryEaseStartsAtZeroAndEndsAtOne)
{
    // Relies on the enum running without gaps from 0 to InOutFlash; an ease added after that one
    // would not be checked.
    for (int i = 0; i <= static_cast<int>(Ease::InOutFlash); ++i) {
        const auto ease = static_cast<Ease>(i);
        EXPECT_NEAR(Evaluate(ease, 0), 0, 1e-5f) << i;
        EXPECT_NEAR(Evaluate(ease, 1), 1, 1e-5f) << i;
    }
}

TEST(EaseTest, BackAndElasticOvershootAndParametersShapeThem)
{
    float highestElastic = 0;
    // Steps of 0.01 are fine enough to catch the peak, which passes the end value by more than a
    // fifth.
    for (float t = 0; t <= 1; t += 0.01f)
        highestElastic = std::max(highestElastic, Evaluate(Ease::OutElastic, t));
    EXPECT_GT(highestElastic, 1.2f);

    // No overshoot makes back a plain cubic.
    EXPECT_NEAR(Evaluate(EaseShape{Ease::InBack, 0}, 0.5f), 0.125f, 1e-5f);
    // Two flashes go to the end and back to the start; three end at the end.
    EXPECT_NEAR(Evaluate(EaseShape{Ease::OutFlash, 2}, 0.5f), 1, 1e-5f);
    EXPECT_NEAR(Evaluate(EaseShape{Ease::OutFlash, 2}, 1), 0, 1e-5f);
    EXPECT_NEAR(Evaluate(EaseShape{Ease::InFlash, 3}, 1), 1, 1e-5f);
    // Progress outside 0..1 is clamped.
    EXPECT_EQ(Evaluate(Ease::OutQuad, 2), 1);
}

} // namespace
