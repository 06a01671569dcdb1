#pragma once

#include "scene/kit/Node.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Object;
}

namespace morsel {

// The frame of a popup screen whose view finds its panel as "Popup": a shade that closes it
// when tapped ("Background") and the panel itself ("Popup"), over a root with its group.
kit::Node PopupFrame(std::string name, glm::vec2 size, std::vector<kit::Node> panel);

// A node with one more step of dressing, to attach a screen's component with its values.
kit::Node Dressed(kit::Node node, std::function<void(engine::Object&)> dress);

} // namespace morsel
