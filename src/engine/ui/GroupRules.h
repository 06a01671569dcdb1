#pragma once

namespace engine {

class Object;

// Whether every live group around an object (itself included) is interactable, up to
// a group that ignores its parents.
bool GroupsAllowInteraction(const Object& object);

} // namespace engine
