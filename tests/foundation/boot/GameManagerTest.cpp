/*
 * Builds a scene with a game manager and checks that the frame rate and time scale given to it
 * reach the scene settings and the engine clock, together with its touch and sleep settings.
 */
#include "foundation/boot/GameManager.h"

#include "engine/core/Application.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

#include <gtest/gtest.h>

using namespace morsel;

TEST(GameManagerTest, CreationAppliesTheAuthoredRateAndTimeScaleWithOneFingerAndNoSleep)
{
    engine::Scene scene;
    // Both values are given inside the load callback, so they are set before Load returns and the
    // checks read them.
    scene.Load([](engine::Scene& s) {
        auto& manager = s.CreateObject("Managers").AddComponent<GameManager>();
        manager.SetTargetFramerate(30);
        manager.SetTimeScale(0.5f);
    });
    EXPECT_EQ(scene.Settings().targetFrameRate, 30);
    EXPECT_FALSE(scene.Settings().multiTouch);
    EXPECT_TRUE(scene.Settings().neverSleep);
    EXPECT_EQ(engine::Time::TimeScale(), 0.5f);
    EXPECT_FALSE(GameManager::Instance()->IsIngredientEquippable());
}
