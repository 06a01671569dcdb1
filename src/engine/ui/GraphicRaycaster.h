#pragma once

#include <glm/glm.hpp>

namespace engine {

class Object;

// The topmost object under a screen point that carries a live graphic taking
// pointer hits, in drawing order (later siblings and children on top), or null.
// Subtrees under a group that does not block raycasts are skipped whole.
Object* RaycastGraphics(const Object& root, glm::vec2 screenPoint);

} // namespace engine
