#pragma once

#include <glm/glm.hpp>
#include <string>
#include <vector>

namespace engine {

// One pointer event from the host. Mouse and touch are one pointer.
struct PointerEvent
{
    enum class Kind
    {
        Down,
        Move,
        Up,
        Cancel, // focus lost during a press: the drag is abandoned
        Wheel,
    };
    Kind kind = Kind::Move;
    glm::vec2 position{0}; // screen pixels, y up from the bottom left
    glm::vec2 wheel{0};    // wheel steps, y up
};

// One key or text event from the host, for text fields.
struct KeyEvent
{
    enum class Kind
    {
        Text, // `text` holds UTF-8 typed by the user
        Backspace,
        Delete,
        Left,
        Right,
        Home,
        End,
        Enter,
        Escape,
    };
    Kind kind = Kind::Text;
    std::string text;
};

// The input of the current frame, filled by the host before the frame runs and
// read by the scene's event system.
struct InputFrame
{
    std::vector<PointerEvent> pointer;
    std::vector<KeyEvent> keys;
    glm::vec2 pointerPosition{0};
    bool pointerDown = false;

    void Clear()
    {
        pointer.clear();
        keys.clear();
    }
};

} // namespace engine
