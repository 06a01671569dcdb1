/*
 * Runs a scene under a virtual host and checks that a quit stops its frames and keeps the exit
 * status.
 */
#include "engine/core/Application.h"

#include "engine/core/Scene.h"
#include "engine/platform/VirtualHost.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(ApplicationTest, AQuitEndsTheRunWithItsExitStatus)
{
    Scene scene;
    VirtualHost host(scene);
    EXPECT_EQ(scene.ExitStatus(), 0);
    host.Frame();
    Application::Quit(3);
    // An unchanged clock proves that Run(1) advanced nothing.
    const double before = scene.Clock().realTime;
    host.Run(1);
    EXPECT_TRUE(scene.IsQuitRequested());
    EXPECT_EQ(scene.ExitStatus(), 3);
    EXPECT_EQ(scene.Clock().realTime, before) << "the host runs no frame after a quit";
}
