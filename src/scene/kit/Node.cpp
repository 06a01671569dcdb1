/*
 * Turns a tree of nodes into a tree of objects by recursion, parent before children.
 */
#include "scene/kit/Node.h"

#include "engine/core/Object.h"

namespace morsel::kit {

engine::Object& Build(engine::Object& parent, const Node& node)
{
    engine::Object& object = parent.AddChild(node.name);
    node.place.ApplyTo(object);
    // Runs after the place is applied, so it can adjust the rectangle, and before the children
    // exist.
    if (node.dress)
        node.dress(object);
    for (const Node& child : node.children)
        Build(object, child);
    // Left until the whole subtree is built.
    if (!node.active)
        object.SetActive(false);
    return object;
}

} // namespace morsel::kit
