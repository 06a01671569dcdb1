#pragma once

#include "engine/assets/PackedResources.h"
#include "engine/core/Scene.h"
#include "engine/platform/DeviceServicesRecording.h"
#include "engine/platform/VirtualHost.h"
#include "foundation/content/PackedFiles.h"

#include <functional>

namespace testing_support {

// A scene as the game runs it, without a window: recording device services on a wall clock
// that follows the virtual frames, the shipped packed files, and a host on a virtual clock.
// Game tests only (it reads the game's packed files).
class GameScene
{
public:
    explicit GameScene(engine::ScreenInfo screen = {}) : host(scene, screen)
    {
        morsel::SetPackedFolder(MORSEL_TEST_ASSETS);
        host.FollowWallClock(&services.Clock());
    }
    ~GameScene() { morsel::SetPackedFolder("assets"); }
    GameScene(const GameScene&) = delete;
    GameScene& operator=(const GameScene&) = delete;

    // Frames until the condition holds, at most the given virtual time; true if it held.
    bool RunUntil(const std::function<bool()>& condition, float seconds = 10)
    {
        for (float elapsed = 0; elapsed < seconds; elapsed += engine::VirtualHost::kFrame) {
            if (condition())
                return true;
            host.Frame();
        }
        return condition();
    }

    engine::DeviceServicesRecording services;
    engine::PackedResources resources{MORSEL_TEST_ASSETS};
    engine::Scene scene;
    engine::VirtualHost host;
};

} // namespace testing_support
