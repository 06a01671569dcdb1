/*
 * Runs a scene without a window, with input, time and screen size supplied by calls. Pointer and
 * key calls queue events that the next Frame hands to the scene, between the services' work before
 * and after it. Drawing is separate from Frame: Picture and Draw create the GPU objects on first
 * use and render the scene as it stands.
 */
#include "engine/platform/VirtualHost.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/WallClock.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/OffscreenContext.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderTarget.h"
#include "engine/ui/CanvasSystem.h"

#include <GLES3/gl3.h>
#include <chrono>
#include <cmath>

namespace engine {

VirtualHost::VirtualHost(Scene& scene, ScreenInfo screen, HostServices services)
    : m_scene(scene), m_screen(screen), m_services(services)
{
    m_scene.Screen() = m_screen;
}

VirtualHost::~VirtualHost()
{
    // The renderer and its target go before the context they live in.
    m_target.reset();
    m_renderer.reset();
    m_context.reset();
}

void VirtualHost::SetScreen(const ScreenInfo& screen)
{
    m_screen = screen;
    // EnsureRenderer makes a target of the new size at the next drawing.
    m_target.reset();
}

void VirtualHost::Frame(float seconds)
{
    if (m_hooks.begin)
        m_hooks.begin();
    m_scene.Input() = std::move(m_pending);
    // A moved-from object has no certain contents, so it is emptied; input queued later in this
    // frame waits for the next one.
    m_pending = {};
    // Position and button state last from frame to frame, unlike the queued events.
    m_scene.Input().pointerPosition = m_pointer;
    m_scene.Input().pointerDown = m_pointerDown;
    m_scene.Screen() = m_screen;
    // Moved on before the services run, so they see this frame's time. Whole milliseconds are
    // used: 1/60 s becomes 17.
    if (m_wallClock)
        m_wallClock->Advance(std::chrono::milliseconds(std::llround(seconds * 1000.0)));
    m_services.BeforeFrame();
    m_scene.Advance(seconds);
    if (m_hooks.advanced)
        m_hooks.advanced();
    m_scene.FinishFrame();
    m_services.AfterFrame();
    m_scene.Input().Clear();
}

void VirtualHost::Run(float seconds, float step)
{
    // Frames are whole steps, so the run may overshoot: 1 s in steps of 0.4 takes three frames.
    // The step must be above zero, or only a quit request ends the loop.
    for (float elapsed = 0; elapsed < seconds && !m_scene.IsQuitRequested(); elapsed += step)
        Frame(step);
}

void VirtualHost::Pointer(PointerEvent::Kind kind, glm::vec2 point, glm::vec2 wheel)
{
    m_pointer = point;
    m_pending.pointer.push_back({kind, point, wheel});
}

void VirtualHost::Press(glm::vec2 point)
{
    m_pointerDown = true;
    Pointer(PointerEvent::Kind::Down, point);
}

void VirtualHost::MoveTo(glm::vec2 point)
{
    Pointer(PointerEvent::Kind::Move, point);
}

void VirtualHost::Release(glm::vec2 point)
{
    m_pointerDown = false;
    Pointer(PointerEvent::Kind::Up, point);
}

void VirtualHost::Cancel()
{
    m_pointerDown = false;
    Pointer(PointerEvent::Kind::Cancel, m_pointer);
}

void VirtualHost::Wheel(glm::vec2 steps)
{
    Pointer(PointerEvent::Kind::Wheel, m_pointer, steps);
}

void VirtualHost::Tap(glm::vec2 point)
{
    Press(point);
    // Press and release get a frame each, so the scene sees the pointer held down.
    Frame();
    Release(point);
    Frame();
}

void VirtualHost::Drag(glm::vec2 from, glm::vec2 to, int frames)
{
    Press(from);
    Frame();
    for (int i = 1; i <= frames; ++i) {
        // Dragging from x = 0 to x = 30 in 3 frames moves to 10, 20 and 30. With the press and the
        // release that makes five frames; with frames at 0 there are no moves.
        MoveTo(from + (to - from) * (static_cast<float>(i) / frames));
        Frame();
    }
    Release(to);
    Frame();
}

void VirtualHost::Type(const std::string& text)
{
    m_pending.keys.push_back({KeyEvent::Kind::Text, text});
}

void VirtualHost::Key(KeyEvent::Kind key)
{
    m_pending.keys.push_back({key, {}});
}

void VirtualHost::SetFocus(bool focused)
{
    // A held pointer would otherwise stay down. The cancel event is only queued, so the scene
    // receives it in the next Frame, after the focus change.
    if (!focused && m_pointerDown)
        Cancel();
    m_services.FocusChanged(m_scene, focused);
}

void VirtualHost::Quit()
{
    m_services.Quit(m_scene);
}

bool VirtualHost::EnsureRenderer()
{
    if (!m_context) {
        m_context = std::make_unique<OffscreenContext>();
        // An invalid context is kept, so creation is not tried again and later calls also return
        // false.
        if (m_context->IsValid())
            m_renderer = std::make_unique<GlRenderer>();
    }
    if (!m_renderer)
        return false;
    if (!m_target || m_target->Width() != m_screen.width || m_target->Height() != m_screen.height)
        m_target = std::make_unique<RenderTarget>(m_screen.width, m_screen.height);
    return true;
}

bool VirtualHost::Picture(const std::string& path)
{
    if (!EnsureRenderer()) {
        Log::Error("no picture of {}: there is no GPU context", path);
        return false;
    }
    m_target->Bind();
    DrawBound();
    const bool saved = m_target->SavePng(path);
    m_target->Unbind();
    return saved;
}

bool VirtualHost::Draw()
{
    if (!EnsureRenderer())
        return false;
    m_target->Bind();
    DrawBound();
    // Waits for the GPU, so the drawing is complete on return.
    glFinish();
    m_target->Unbind();
    return true;
}

void VirtualHost::DrawBound()
{
    m_renderer->BeginFrame(m_screen.width, m_screen.height, m_scene.System<RenderSettings>());
    // A scene without a canvas system still gets a frame, with no canvases drawn.
    if (auto* canvases = m_scene.FindSystem<CanvasSystem>())
        canvases->Draw(*m_renderer);
    m_renderer->EndFrame();
    m_drawCalls = m_renderer->DrawCalls();
}

} // namespace engine
