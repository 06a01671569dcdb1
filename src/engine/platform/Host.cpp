/*
 * Runs the main loop: read events, advance the scene, draw, then sleep for the rest of the frame.
 * The host services are called around each frame and on focus changes, and the store's last commit
 * comes through Quit() after the loop ends. While minimised, drawing and the closing sleep are
 * skipped, and the wait for events paces the loop instead.
 */
#include "engine/platform/Host.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Scene.h"
#include "engine/platform/Window.h"

#include <SDL.h>
#include <algorithm>

namespace engine {
namespace {

// While minimised the scene still advances, slowly, so that timers go on.
constexpr int kMinimizedFrameMs = 200;

} // namespace

Host::Host(Window& window, Scene& scene, DrawScene draw, HostServices services)
    : m_window(window), m_scene(scene), m_draw(std::move(draw)), m_services(services)
{
}

bool Host::HandleEvents(bool minimized)
{
    Window::Happening happening = Window::Happening::None;
    // Only the first read of a minimised frame may wait; later reads use 0 and just drain the
    // queue.
    bool waited = !minimized;
    while (m_window.NextEvent(m_scene.Input(), happening, waited ? 0 : kMinimizedFrameMs)) {
        waited = true;
        switch (happening) {
        case Window::Happening::Quit:
            return false;
        case Window::Happening::FocusLost:
            // Repeated events of the same kind are ignored, so the services hear of real changes
            // only.
            if (m_focused)
                m_services.FocusChanged(m_scene, false);
            m_focused = false;
            break;
        case Window::Happening::FocusGained:
            if (!m_focused)
                m_services.FocusChanged(m_scene, true);
            m_focused = true;
            break;
        case Window::Happening::None:
            break;
        }
    }
    return true;
}

void Host::Run()
{
    Uint64 last = SDL_GetPerformanceCounter();
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    for (;;) {
        const bool minimized = m_window.IsMinimized();
        if (minimized != m_minimized) {
            m_minimized = minimized;
            if (auto* audio = m_scene.FindSystem<AudioSystem>())
                audio->SetDeviceAsleep(minimized);
        }
        // Must come before HandleEvents(), which gathers this frame's input.
        m_scene.Input().Clear();
        if (!HandleEvents(minimized))
            break;

        const Uint64 now = SDL_GetPerformanceCounter();
        const float elapsed = static_cast<float>((now - last) / frequency);
        last = now;
        m_scene.Screen() = m_window.Screen();
        m_services.BeforeFrame();
        // A stall of 3 s advances the scene by 0.25 s. The 200 ms minimised wait stays below that
        // limit, so by itself it loses no time.
        m_scene.Advance(std::min(elapsed, kMaxFrameTime));
        if (!minimized) {
            m_window.BeginDrawing();
            m_draw(m_scene);
            m_window.Present();
        }
        m_scene.FinishFrame();
        m_services.AfterFrame();
        if (m_scene.IsQuitRequested())
            break;

        if (!minimized) {
            // At least 1, which keeps the division below valid for a zero or negative setting.
            const int rate = std::max(1, m_scene.Settings().targetFrameRate);
            const double frameSeconds = 1.0 / rate;
            const double spent = (SDL_GetPerformanceCounter() - now) / frequency;
            // At 60 frames per second with 5 ms spent, 11.67 ms remain and the cast makes it 11.
            if (spent < frameSeconds)
                SDL_Delay(static_cast<Uint32>((frameSeconds - spent) * 1000.0));
        }
    }
    // A game that quits in front still gets its focus loss first, then the quit.
    if (m_focused)
        m_services.FocusChanged(m_scene, false);
    m_services.Quit(m_scene);
}

} // namespace engine
