#pragma once

#include <glm/glm.hpp>

namespace engine {
class Object;
}

namespace morsel::kit {

// Where a node sits in its parent: anchors, pivot, offset from the anchors and size.
struct Place
{
    glm::vec2 anchorMin{0.5f, 0.5f};
    glm::vec2 anchorMax{0.5f, 0.5f};
    glm::vec2 pivot{0.5f, 0.5f};
    glm::vec2 position{0, 0};
    glm::vec2 size{100, 100}; // added to the anchored span, as a size delta

    void ApplyTo(engine::Object& object) const;
};

enum class Anchor
{
    Center,
    Top,
    Bottom,
    Left,
    Right,
    TopLeft,
    TopRight,
    BottomLeft,
    BottomRight,
};

// Stretched over the whole parent, inset on every side.
Place Fill(float inset = 0);
Place Fill(float left, float bottom, float right, float top);
// Pinned at an anchor of the parent (the pivot is that same point), moved by an offset.
Place At(Anchor anchor, glm::vec2 offset, glm::vec2 size);
// Across the whole width at the top or bottom (or any anchor's height), with side insets.
Place Band(Anchor edge, float height, float offset = 0, float sideInset = 0);

} // namespace morsel::kit
