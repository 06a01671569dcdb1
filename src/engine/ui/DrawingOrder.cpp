/*
 * Compares two objects by drawing order, lifting both to siblings under a common parent.
 */
#include "engine/ui/DrawingOrder.h"

#include "engine/core/Object.h"

namespace engine {
namespace {

int Depth(const Object& object)
{
    int depth = 0;
    for (const Object* parent = object.Parent(); parent; parent = parent->Parent())
        ++depth;
    return depth;
}

} // namespace

bool IsDrawnAfter(const Object& a, const Object& b)
{
    const Object* x = &a;
    const Object* y = &b;
    int depthX = Depth(a);
    int depthY = Depth(b);
    for (; depthX > depthY; --depthX)
        x = x->Parent();
    for (; depthY > depthX; --depthY)
        y = y->Parent();
    // The same object given twice has equal depths, so the answer is false.
    if (x == y) // one contains the other: the descendant is drawn after
        return Depth(a) > Depth(b);
    // Both are at one depth here, so they reach a shared parent together, or a null one at the
    // roots of separate trees.
    while (x->Parent() != y->Parent()) {
        x = x->Parent();
        y = y->Parent();
    }
    return x->SiblingIndex() > y->SiblingIndex();
}

} // namespace engine
