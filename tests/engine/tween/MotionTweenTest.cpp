/*
 * Runs punches, shakes, jumps and rotations on a child rectangle and steps the scene by hand. A
 * tween moves on when Frame advances the scene, so a test picks a frame count that lands on a
 * known moment of the path and reads the rectangle there. Linear easing is set where a value in
 * between is compared.
 */
#include "engine/core/Scene.h"
#include "engine/tween/Tweens.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

using namespace engine;

namespace {

struct MotionTweenTest : ::testing::Test
{
    Scene scene;
    Object& parent = scene.CreateObject("parent");
    Object& object = parent.AddChild("moved");
    RectTransform& rect = object.Rect();

    void Frame(float seconds = 0.02f)
    {
        scene.Advance(seconds);
        scene.FinishFrame();
    }
};

TEST_F(MotionTweenTest, PunchesAndShakesSwingAndEndWhereTheyBegan)
{
    rect.SetAnchoredPosition({30, 40});
    rect.SetLocalScale({1, 1, 1});
    Tweens::PunchScale(rect, {0.5f, 0.5f, 0.5f}, 0.2f, 10, 1);
    // A strength of 50 on both axes can reach the corner of a square, hence the limit of 50 *
    // sqrt(2), about 70.7, below.
    Tweens::ShakeAnchorPos(rect, 0.5f, {50, 50}, {.vibrato = 100, .randomness = 90});
    float widestScale = 1, farthest = 0;
    // 40 frames of 0.013 s make 0.52 s, past the end of the punch at 0.2 and of the shake at 0.5.
    for (int i = 0; i < 40; ++i) {
        Frame(0.013f);
        widestScale = std::max(widestScale, rect.LocalScale().x);
        farthest = std::max(farthest, glm::length(rect.AnchoredPosition() - glm::vec2(30, 40)));
    }
    EXPECT_GT(widestScale, 1.2f);
    EXPECT_GT(farthest, 10);
    EXPECT_LE(farthest, 50 * std::sqrt(2.0f));
    EXPECT_EQ(rect.LocalScale(), glm::vec3(1, 1, 1));
    EXPECT_NEAR(rect.AnchoredPosition().x, 30, 1e-4f);
    EXPECT_NEAR(rect.AnchoredPosition().y, 40, 1e-4f);
}

TEST_F(MotionTweenTest, PunchedRotationReturnsToItsAngle)
{
    rect.SetLocalEulerAngles({0, 0, 20});
    Tweens::PunchRotation(rect, {0, 0, 30}, 0.2f);
    for (int i = 0; i < 12; ++i)
        Frame();
    EXPECT_NEAR(rect.LocalEulerAngles().z, 20, 1e-3f);
}

TEST_F(MotionTweenTest, AJumpArcsToItsPowerAndLandsOnItsEnd)
{
    Tweens::AnchorJumpTo(rect, {100, 0}, 50, 1, 0.4f).SetEase(Ease::Linear);
    // 0.2 s of 0.4: half way along and at the top of the single hop.
    for (int i = 0; i < 10; ++i)
        Frame();
    EXPECT_NEAR(rect.AnchoredPosition().x, 50, 1e-3f);
    EXPECT_NEAR(rect.AnchoredPosition().y, 50, 1e-3f);
    for (int i = 0; i < 10; ++i)
        Frame();
    EXPECT_FLOAT_EQ(rect.AnchoredPosition().x, 100);
    EXPECT_NEAR(rect.AnchoredPosition().y, 0, 1e-4f);
}

TEST_F(MotionTweenTest, AWorldJumpMeasuresItsPowerInWorldUnitsOfSixteenOfTheParentsUnits)
{
    parent.Rect().SetLocalScale({2, 2, 1});
    const glm::vec3 start = rect.Position();
    Tweens::JumpTo(rect, start + glm::vec3(100, 0, 0), 10, 2, 0.4f).SetEase(Ease::Linear);
    for (int i = 0; i < 5; ++i)
        Frame(); // a quarter: the top of the first hop
    // 10 world units of 16 parent units, doubled by the parent's scale, make a rise of 320.
    EXPECT_NEAR(rect.Position().y - start.y, 10 * 16 * 2, 1e-2f);
    EXPECT_NEAR(rect.Position().x - start.x, 25, 1e-2f);
}

TEST_F(MotionTweenTest, RotationsTakeTheShortArcOrTurnFully)
{
    rect.SetLocalEulerAngles({0, 0, 350});
    // The short way from 350 to 10 is 20 degrees, so half of it ends at 360, which reads as 0.
    Tweens::RotateTo(rect, {0, 0, 10}, 0.2f).SetEase(Ease::Linear);
    for (int i = 0; i < 5; ++i)
        Frame();
    EXPECT_NEAR(rect.LocalEulerAngles().z, 0, 1e-2f) << "through 0, not back through 180";

    // The first rotation is half done and would go on writing the same angle.
    Tweens::Kill(object);
    rect.SetLocalEulerAngles({0, 0, 0});
    Tweens::RotateTo(rect, {0, 0, 270}, 0.2f, RotateMode::Full).SetEase(Ease::Linear);
    for (int i = 0; i < 5; ++i)
        Frame();
    // Half of the full 270; the short arc would be -90 and give 45 here.
    EXPECT_NEAR(std::abs(rect.LocalEulerAngles().z), 135, 1e-2f);
}

} // namespace
