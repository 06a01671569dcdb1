#pragma once

#include "engine/platform/HostServices.h"

#include <functional>

namespace engine {

class Scene;
class Window;

// Runs a scene in a window on real time: events, frames paced to the target rate
// without spinning, no drawing while minimised, and an ordinary quit on closing
// the window, SIGTERM or SIGINT.
class Host
{
public:
    using DrawScene = std::function<void(Scene&)>;

    Host(Window& window, Scene& scene, DrawScene draw, HostServices services = {});
    // Returns when the game quits.
    void Run();

    // Longest frame time the scene is given after a stall, in seconds.
    static constexpr float kMaxFrameTime = 0.25f;

private:
    bool HandleEvents(bool minimized);

    Window& m_window;
    Scene& m_scene;
    DrawScene m_draw;
    HostServices m_services;
    bool m_focused = true;
    bool m_minimized = false;
};

} // namespace engine
