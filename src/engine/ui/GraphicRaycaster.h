#pragma once

#include <glm/glm.hpp>
#include <vector>

namespace engine {

class Canvas;
class Object;
class Scene;

// Finds what a screen point hits: the live graphic taking pointer hits that is drawn
// on top, looking through the scene's canvases from the last drawn. A subtree under
// a group that does not block raycasts is skipped whole, and what a mask holds is
// skipped where the mask hides it. A mask's own graphic takes hits like any other
// (a list's viewport catches drags between its cells); switch off the raycast target
// of a hole's shape to let touches through it.
class GraphicRaycaster
{
public:
    // The object carrying the graphic hit, or null.
    Object* Raycast(const Scene& scene, glm::vec2 screenPoint);

private:
    std::vector<Canvas*> m_canvases; // reused, so that a raycast allocates nothing
};

} // namespace engine
