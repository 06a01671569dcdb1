#pragma once

#include "engine/assets/PackedResources.h"
#include "engine/core/Scene.h"
#include "engine/platform/DeviceServicesRecording.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/platform/VirtualHost.h"
#include "engine/text/FontLibrary.h"
#include "engine/ui/EventSystem.h"

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace testing_support {

// A scene as the game runs it, without a window: a store in memory, recording device services
// on a wall clock that follows the virtual frames, the shipped packed files and fonts, pointer
// events, and a host on a virtual clock.
class GameScene
{
public:
    explicit GameScene(engine::ScreenInfo screen = {}) : host(scene, screen, {&store, &services})
    {
        host.FollowWallClock(&services.Clock());
        scene.System<engine::FontLibrary>().SetAssetsFolder(MORSEL_TEST_ASSETS);
        scene.System<engine::EventSystem>();
    }
    GameScene(const GameScene&) = delete;
    GameScene& operator=(const GameScene&) = delete;

    void Frames(int count, float seconds = engine::VirtualHost::kFrame)
    {
        for (int i = 0; i < count; ++i)
            host.Frame(seconds);
    }
    void Run(float seconds) { host.Run(seconds); }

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

    // The same, giving the loader's worker real time between frames, for waits on assets.
    bool RunUntilLoaded(const std::function<bool()>& condition,
                        std::chrono::seconds timeout = std::chrono::seconds(60))
    {
        const auto end = std::chrono::steady_clock::now() + timeout;
        while (!condition()) {
            if (std::chrono::steady_clock::now() > end)
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            host.Frame();
        }
        return true;
    }

    // Reads the packed files from another folder from now on (a game missing some of them).
    void UsePackedFolder(const std::string& folder)
    {
        m_otherResources = std::make_unique<engine::PackedResources>(folder);
    }

    engine::PreferenceStore store; // in memory: a test keeps nothing
    engine::DeviceServicesRecording services;
    engine::PackedResources resources{MORSEL_TEST_ASSETS};
    engine::Scene scene;
    engine::VirtualHost host;

private:
    std::unique_ptr<engine::PackedResources> m_otherResources;
};

} // namespace testing_support
