#pragma once

#include "engine/core/Input.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Screen.h"

#include <glm/glm.hpp>
#include <memory>
#include <string>

struct SDL_Window;

namespace engine {

// The game's window: portrait, fitted to the display, resizable and HiDPI, with an
// OpenGL ES 3 context. Wider than 3:4 the picture is pillar-boxed.
class Window
{
public:
    struct Options
    {
        std::string title;
        std::string iconPath; // a PNG, optional
        bool hidden = false;
    };

    // Opens the window, or returns null with the reason in `error`.
    static std::unique_ptr<Window> Open(const Options& options, std::string& error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    enum class Happening
    {
        None,
        Quit,
        FocusLost,
        FocusGained,
    };
    // Takes the next pending event into `input`; returns what it meant for the loop,
    // or false when no event is pending. Waits up to `waitMs` for one when asked.
    bool NextEvent(InputFrame& input, Happening& happening, int waitMs = 0);

    glm::ivec2 DrawableSize() const;
    // The drawn area inside the drawable, in pixels from the bottom left.
    Rect Viewport() const;
    ScreenInfo Screen() const;
    bool IsMinimized() const;
    // Clears the whole drawable to the colour of the bars; the picture goes in Viewport().
    void BeginDrawing() const;
    void Present() const;

private:
    Window(SDL_Window* window, void* context);
    glm::vec2 ToViewport(int x, int y) const;

    SDL_Window* m_window;
    void* m_context;
    bool m_pointerDown = false;
};

} // namespace engine
