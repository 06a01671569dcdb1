#pragma once

#include "engine/assets/PackedResources.h"
#include "engine/core/Scene.h"
#include "engine/platform/DeviceServicesRecording.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/platform/VirtualHost.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

namespace playtest {

// A scene as the game runs it, without a window: a store in memory, recording device services
// on a wall clock that follows the virtual frames, the packed files and fonts of an assets
// folder, pointer events, and a host on a virtual clock. The tests and the play-testing tool
// both drive the game through it.
class Session
{
public:
    Session(const std::filesystem::path& assets, engine::ScreenInfo screen = {}, std::uint64_t seed = 0);
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;
    virtual ~Session() = default;

    void Frames(int count, float seconds = engine::VirtualHost::kFrame);
    void Run(float seconds) { host.Run(seconds); }
    // Frames until the condition holds, at most the given virtual time; true if it held.
    bool RunUntil(const std::function<bool()>& condition, float seconds = 10);
    // The same, giving the loader's worker real time between frames, for waits on assets.
    bool RunUntilLoaded(const std::function<bool()>& condition,
                        std::chrono::seconds timeout = std::chrono::seconds(60));

    // Builds the game's own scene and runs its boot until the player's state is loaded, with
    // the publisher's consent answered at once; false when the stage cannot be prepared.
    bool BootGame();
    // The boot's first view opens a second after it: this runs past that.
    bool RunPastBoot();

    const std::filesystem::path& Assets() const { return m_assets; }

private:
    std::filesystem::path m_assets;

public:
    engine::PreferenceStore store; // in memory: a run keeps nothing
    engine::DeviceServicesRecording services;
    engine::PackedResources resources;
    engine::Scene scene;
    engine::VirtualHost host;
};

} // namespace playtest
