/*
 * Ties a scene to a host on a virtual clock and steps it frame by frame, for a fixed count or
 * until a condition holds.
 */
#include "driver/Session.h"

#include "engine/assets/AssetLoader.h"
#include "engine/text/FontLibrary.h"
#include "engine/ui/EventSystem.h"

#include <thread>

namespace playtest {

Session::Session(const std::filesystem::path& assets, engine::ScreenInfo screen, std::uint64_t seed)
    : m_assets(assets), resources(assets.string()), scene(seed), host(scene, screen, {&store, &services})
{
    host.FollowWallClock(&services.Clock());
    scene.System<engine::FontLibrary>().SetAssetsFolder(assets.string());
    scene.System<engine::EventSystem>();
}

void Session::Frames(int count, float seconds)
{
    for (int i = 0; i < count; ++i)
        host.Frame(seconds);
}

// The condition is asked before each frame and once more after the last, so one that already holds
// costs no frame.
bool Session::RunUntil(const std::function<bool()>& condition, float seconds)
{
    for (float elapsed = 0; elapsed < seconds; elapsed += engine::VirtualHost::kFrame) {
        if (condition())
            return true;
        host.Frame();
    }
    return condition();
}

bool Session::RunUntilLoaded(const std::function<bool()>& condition, std::chrono::seconds timeout)
{
    const auto end = std::chrono::steady_clock::now() + timeout;
    // The condition is called once per frame, so a counter tested with ++frames > 90 lets 90
    // frames run.
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        host.Frame();
    }
    return true;
}

} // namespace playtest
