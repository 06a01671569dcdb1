#pragma once

namespace engine {

class Object;

// Whether `a` is drawn after (on top of) `b`: later siblings and children come later.
bool IsDrawnAfter(const Object& a, const Object& b);

} // namespace engine
