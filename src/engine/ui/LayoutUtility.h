#pragma once

#include <vector>

namespace engine {

class Object;

struct LayoutSizes
{
    float min = 0;
    float preferred = 0;
    float flexible = 0;
};

namespace layout {

// An object's sizes on an axis, from its live layout sources, texts (as laid out in
// their present width) and pictures; preferred is never below min.
LayoutSizes SizesOf(const Object& object, int axis);
// Whether a child is laid out by its parent's group: active and not ignoring layout.
bool TakesPart(const Object& child);
// The children of a parent that take part, in order.
void CollectChildren(const Object& parent, std::vector<Object*>& children);
// Anchors the child to its parent's left (axis 0) or top (axis 1) edge and places it
// `position` in from that edge with the given size. Leaves equal values untouched, so
// that a layout that changes nothing notifies nothing.
void PlaceChild(Object& child, int axis, float position, float size);
// Sets the size on one axis, keeping the anchors, unless it is already that size.
void SetSizeAlong(Object& object, int axis, float size);
// Queues the layout controllers of the object and of every enclosing object whose
// group lays out what is below it: a change here may change their sizes.
void MarkLayoutDirty(Object& object);

} // namespace layout
} // namespace engine
