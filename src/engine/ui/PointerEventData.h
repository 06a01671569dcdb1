#pragma once

#include "engine/core/Weak.h"

#include <glm/glm.hpp>

namespace engine {

class Object;

// What the event system knows of the pointer while it hands an event to a handler.
struct PointerEventData
{
    glm::vec2 position{0};      // screen pixels, y up
    glm::vec2 delta{0};         // since the previous pointer event
    glm::vec2 pressPosition{0}; // where the current press began
    glm::vec2 scrollDelta{0};   // wheel steps, y up
    bool dragging = false;
    // False once the press turned into a drag or was cancelled: no click follows.
    bool eligibleForClick = false;
    Weak<Object> hovered;     // the topmost object under the pointer, or none
    Weak<Object> pressTarget; // receives up and click for the current press
    Weak<Object> dragTarget;  // receives the drag of the current press
};

} // namespace engine
