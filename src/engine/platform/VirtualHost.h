#pragma once

#include "engine/core/Input.h"
#include "engine/core/Screen.h"
#include "engine/platform/HostServices.h"

#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <string>

namespace engine {

class GlRenderer;
class OffscreenContext;
class RenderTarget;
class Scene;
class WallClockVirtual;

// Runs a scene without a window on a virtual clock: the same scene and code as in
// the window, driven by scripted time, pointer and keys. It draws only when a
// picture is asked for. Tests and the play-testing tool share it.
class VirtualHost
{
public:
    explicit VirtualHost(Scene& scene, ScreenInfo screen = {}, HostServices services = {});
    ~VirtualHost();
    VirtualHost(const VirtualHost&) = delete;
    VirtualHost& operator=(const VirtualHost&) = delete;

    void SetScreen(const ScreenInfo& screen);
    const ScreenInfo& Screen() const { return m_screen; }
    // A wall clock that moves on with the virtual frames, if any.
    void FollowWallClock(WallClockVirtual* clock) { m_wallClock = clock; }

    // One frame of the given length, with the input queued since the last one.
    void Frame(float seconds = kFrame);
    // Frames until the given virtual time has passed.
    void Run(float seconds, float step = kFrame);

    void Press(glm::vec2 point);
    void MoveTo(glm::vec2 point);
    void Release(glm::vec2 point);
    void Cancel();
    void Wheel(glm::vec2 steps);
    // A press and a release, each on a frame of its own.
    void Tap(glm::vec2 point);
    // A press, a move over the given frames, and a release at the end.
    void Drag(glm::vec2 from, glm::vec2 to, int frames = 12);
    void Type(const std::string& text);
    void Key(KeyEvent::Kind key);
    void SetFocus(bool focused);
    // What the window does when the game is closed.
    void Quit();

    // Draws the scene as it stands and writes it as a PNG; false without a GPU.
    bool Picture(const std::string& path);
    // Draws the scene as it stands offscreen and waits until the GPU is done; false without one.
    bool Draw();
    // Called in every frame: as it begins, and once the scene has advanced, where a window
    // would draw. Measurements of the frame hang here.
    struct FrameHooks
    {
        std::function<void()> begin;
        std::function<void()> advanced;
    };
    void SetFrameHooks(FrameHooks hooks) { m_hooks = std::move(hooks); }
    // GL draw calls of the last picture.
    int DrawCalls() const { return m_drawCalls; }

    static constexpr float kFrame = 1.0f / 60;

private:
    void Pointer(PointerEvent::Kind kind, glm::vec2 point, glm::vec2 wheel = {0, 0});
    bool EnsureRenderer();
    // Draws into the bound target.
    void DrawBound();

    Scene& m_scene;
    ScreenInfo m_screen;
    HostServices m_services;
    WallClockVirtual* m_wallClock = nullptr;
    InputFrame m_pending;
    glm::vec2 m_pointer{0};
    bool m_pointerDown = false;
    std::unique_ptr<OffscreenContext> m_context;
    std::unique_ptr<GlRenderer> m_renderer;
    std::unique_ptr<RenderTarget> m_target;
    int m_drawCalls = 0;
    FrameHooks m_hooks;
};

} // namespace engine
