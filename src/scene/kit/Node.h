#pragma once

#include "scene/kit/Place.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Object;
}

namespace morsel::kit {

// One object of a layout: its name and place, what it is made of, and its
// children. Layouts are trees of nodes written as nested expressions, so that a
// layout reads like the tree it builds.
struct Node
{
    std::string name{};
    Place place{};
    // Adds the node's components and sets their values.
    std::function<void(engine::Object&)> dress{};
    std::vector<Node> children{};
    bool active = true;
};

// Builds the node and its children under a parent; returns the node's object.
engine::Object& Build(engine::Object& parent, const Node& node);

} // namespace morsel::kit
