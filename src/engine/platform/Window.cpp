/*
 * Opens an SDL window with an OpenGL ES 3 context, turns SDL events into engine input and says
 * which part of the drawable the picture covers. Open hands out a finished Window or undoes its
 * steps and gives a reason. The loop calls NextEvent until it returns false, then BeginDrawing,
 * draws inside Viewport and calls Present. Pointer positions go through ToViewport, so input and
 * picture share one coordinate system with its origin at the bottom left.
 */
#include "engine/platform/Window.h"

#include "engine/core/Log.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <algorithm>
#include <cmath>
#include <optional>
#include <stb_image.h>
#include <string_view>

namespace engine {
namespace {

constexpr float kPortraitRatio = 9.0f / 16.0f;
// The widest picture Viewport allows, as width over height; the window itself may be wider.
constexpr float kWidestRatio = 3.0f / 4.0f;

// Takes nine tenths of the first display's usable height, but at least 480, and derives the width
// from it. The initial 800 gives 720 high and 405 wide, and serves when SDL cannot tell the
// bounds.
glm::ivec2 FittedSize()
{
    SDL_Rect usable{0, 0, 1280, 800};
    SDL_GetDisplayUsableBounds(0, &usable);
    const int height = std::max(480, static_cast<int>(usable.h * 0.9f));
    return {static_cast<int>(height * kPortraitRatio), height};
}

void SetIcon(SDL_Window* window, const std::string& path)
{
    int width = 0, height = 0, channels = 0;
    // The last argument forces four channels whatever the file holds, which the 32-bit format and
    // the row length of width * 4 below rely on.
    stbi_uc* pixels = stbi_load(path.c_str(), &width, &height, &channels, 4);
    if (!pixels)
        return;
    if (SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels, width, height, 32, width * 4,
                                                                  SDL_PIXELFORMAT_RGBA32)) {
        SDL_SetWindowIcon(window, surface);
        SDL_FreeSurface(surface);
    }
    // The surface only borrows these pixels, so they are freed after it.
    stbi_image_free(pixels);
}

// Maps editing and control keys only. Characters arrive as SDL_TEXTINPUT instead, so a letter key
// gives nothing here and is not entered twice.
std::optional<KeyEvent::Kind> KeyKind(SDL_Keycode key)
{
    switch (key) {
    case SDLK_BACKSPACE:
        return KeyEvent::Kind::Backspace;
    case SDLK_DELETE:
        return KeyEvent::Kind::Delete;
    case SDLK_LEFT:
        return KeyEvent::Kind::Left;
    case SDLK_RIGHT:
        return KeyEvent::Kind::Right;
    case SDLK_HOME:
        return KeyEvent::Kind::Home;
    case SDLK_END:
        return KeyEvent::Kind::End;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return KeyEvent::Kind::Enter;
    case SDLK_ESCAPE:
        return KeyEvent::Kind::Escape;
    default:
        return std::nullopt;
    }
}

} // namespace

std::unique_ptr<Window> Window::Open(const Options& options, std::string& error)
{
    // A finger is reported as a mouse too, but a mouse not as a finger, so NextEvent needs to
    // handle mouse events alone.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = fmt::format("no display: {}", SDL_GetError());
        return nullptr;
    }
    // Without a display SDL falls back to a driver that shows nothing; only a caller
    // that names one (the tests, the play-testing tool) runs on it.
    const std::string_view driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    // An empty hint counts as not asked for.
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    if ((driver == "offscreen" || driver == "dummy") && !(asked && *asked)) {
        error = "no display to show the window on";
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    // SDL reads these attributes when it creates the window and context, so they have to be set
    // before both. The stencil bits hold the nesting depth of masks; no depth buffer is requested.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);

    const glm::ivec2 size = FittedSize();
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.hidden)
        flags |= SDL_WINDOW_HIDDEN;
    SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                          SDL_WINDOWPOS_CENTERED, size.x, size.y, flags);
    if (!window) {
        error = fmt::format("cannot open a window: {}", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) {
        error = fmt::format("no OpenGL ES 3 context: {}", SDL_GetError());
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    // The same 270 by 480 that FittedSize gives at its lower limit.
    SDL_SetWindowMinimumSize(window, 270, 480);
    SDL_GL_SetSwapInterval(0); // the host paces frames itself
    if (!options.iconPath.empty())
        SetIcon(window, options.iconPath);
    SDL_StartTextInput();
    // The constructor is private, which std::make_unique could not reach.
    return std::unique_ptr<Window>(new Window(window, context));
}

Window::Window(SDL_Window* window, void* context) : m_window(window), m_context(context) {}

// Undoes Open in reverse: the context goes before its window, and the subsystems, which SDL counts
// by use, go last.
Window::~Window()
{
    SDL_StopTextInput();
    SDL_GL_DeleteContext(m_context);
    SDL_DestroyWindow(m_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

glm::ivec2 Window::DrawableSize() const
{
    glm::ivec2 size{0};
    SDL_GL_GetDrawableSize(m_window, &size.x, &size.y);
    return size;
}

// Uses the full height and caps the width at three quarters of it, centred. A drawable of 1920 by
// 1080 gives a width of 810 starting at x = 555; one of 405 by 720 is below its cap of 540 and is
// used whole. Without height the result is an empty rectangle.
Rect Window::Viewport() const
{
    const glm::vec2 drawable = DrawableSize();
    if (drawable.y <= 0)
        return {};
    const float width = std::min(drawable.x, std::floor(drawable.y * kWidestRatio));
    return {std::floor((drawable.x - width) / 2), 0, width, drawable.y};
}

ScreenInfo Window::Screen() const
{
    const Rect viewport = Viewport();
    ScreenInfo info;
    info.width = static_cast<int>(viewport.width);
    info.height = static_cast<int>(viewport.height);
    int windowWidth = 1;
    SDL_GetWindowSize(m_window, &windowWidth, nullptr);
    // Pixels per window unit: a drawable 810 wide in a window 405 wide gives 2. The lower limit of
    // 1 prevents a division by zero.
    info.dpiScale = static_cast<float>(DrawableSize().x) / static_cast<float>(std::max(1, windowWidth));
    info.safeArea = {0, 0, viewport.width, viewport.height};
    info.orientation = info.width > info.height ? Orientation::Landscape : Orientation::Portrait;
    return info;
}

// A hidden window counts as well, so one opened with Options::hidden reports true until it is
// shown.
bool Window::IsMinimized() const
{
    return (SDL_GetWindowFlags(m_window) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
}

// SDL counts window units from the top left; this scales them to pixels, flips y and subtracts the
// viewport's corner. With a 960 by 540 window on a 1920 by 1080 drawable, (480, 270) becomes (405,
// 540), the middle of the 810 wide picture. Points on the side bars fall below 0 or beyond the
// width.
glm::vec2 Window::ToViewport(int x, int y) const
{
    int windowWidth = 1, windowHeight = 1;
    SDL_GetWindowSize(m_window, &windowWidth, &windowHeight);
    const glm::vec2 drawable = DrawableSize();
    const glm::vec2 scale = drawable / glm::vec2(std::max(1, windowWidth), std::max(1, windowHeight));
    const Rect viewport = Viewport();
    return {x * scale.x - viewport.x, (windowHeight - y) * scale.y - viewport.y};
}

// Handles one event per call and appends to `input`, so several calls can fill one frame. True
// means only that an event was taken, even one that is ignored here; on false, `happening` keeps
// its old value.
bool Window::NextEvent(InputFrame& input, Happening& happening, int waitMs)
{
    SDL_Event event;
    const int got = waitMs > 0 ? SDL_WaitEventTimeout(&event, waitMs) : SDL_PollEvent(&event);
    if (!got)
        return false;
    happening = Happening::None;
    // The position is also remembered in `input`, because the wheel and Cancel events below carry
    // none of their own.
    auto pointer = [&](PointerEvent::Kind kind, glm::vec2 position) {
        input.pointer.push_back({kind, position, {0, 0}});
        input.pointerPosition = position;
    };
    switch (event.type) {
    case SDL_QUIT:
        happening = Happening::Quit;
        break;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST ||
            event.window.event == SDL_WINDOWEVENT_MINIMIZED) {
            // The release may go to another window, so a held press is cancelled here. Clearing
            // the flag means that a focus loss followed by a minimise cancels only once.
            if (m_pointerDown)
                pointer(PointerEvent::Kind::Cancel, input.pointerPosition);
            m_pointerDown = false;
            input.pointerDown = false;
            happening = Happening::FocusLost;
        } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
            happening = Happening::FocusGained;
        }
        break;
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT) {
            m_pointerDown = input.pointerDown = true;
            pointer(PointerEvent::Kind::Down, ToViewport(event.button.x, event.button.y));
        }
        break;
    case SDL_MOUSEBUTTONUP:
        // A release without a known press is dropped, such as the one that follows a Cancel.
        if (event.button.button == SDL_BUTTON_LEFT && m_pointerDown) {
            m_pointerDown = input.pointerDown = false;
            pointer(PointerEvent::Kind::Up, ToViewport(event.button.x, event.button.y));
        }
        break;
    case SDL_MOUSEMOTION:
        pointer(PointerEvent::Kind::Move, ToViewport(event.motion.x, event.motion.y));
        break;
    case SDL_MOUSEWHEEL:
        input.pointer.push_back(
            {PointerEvent::Kind::Wheel, input.pointerPosition, {event.wheel.preciseX, event.wheel.preciseY}});
        break;
    case SDL_TEXTINPUT:
        input.keys.push_back({KeyEvent::Kind::Text, event.text.text});
        break;
    // SDL repeats this event while a key is held, and the repeats are passed on too.
    case SDL_KEYDOWN:
        if (auto kind = KeyKind(event.key.keysym.sym))
            input.keys.push_back({*kind, {}});
        break;
    default:
        break;
    }
    return true;
}

void Window::BeginDrawing() const
{
    const glm::ivec2 drawable = DrawableSize();
    glViewport(0, 0, drawable.x, drawable.y);
    // The scissor limits glClear, so it must be off for the side bars to be cleared.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0.16f, 0.1f, 0.18f, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

void Window::Present() const
{
    SDL_GL_SwapWindow(m_window);
}

} // namespace engine
