#include "engine/render/OffscreenContext.h"

#include "engine/core/Log.h"

#include <SDL.h>

namespace engine {

OffscreenContext::OffscreenContext()
{
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Error("No video for an offscreen context: {}", SDL_GetError());
        return;
    }
    // Video and the GL driver stay loaded for the process: unloading the driver
    // would leave its allocations unattributable, and the next context would load
    // it again.
    static const bool driverLoaded = SDL_GL_LoadLibrary(nullptr) == 0;
    if (!driverLoaded) {
        Log::Error("No GL driver: {}", SDL_GetError());
        return;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_Window* window = SDL_CreateWindow("offscreen", 0, 0, 16, 16, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!window) {
        Log::Error("No window for an offscreen context: {}", SDL_GetError());
        return;
    }
    m_window = window;
    m_context = SDL_GL_CreateContext(window);
    if (!m_context)
        Log::Error("No GL ES 3 context: {}", SDL_GetError());
}

OffscreenContext::~OffscreenContext()
{
    if (m_context)
        SDL_GL_DeleteContext(static_cast<SDL_GLContext>(m_context));
    if (m_window)
        SDL_DestroyWindow(static_cast<SDL_Window*>(m_window));
}

} // namespace engine
