#pragma once

#include <glm/glm.hpp>

namespace morsel {

// The two colours a screen background takes: the background itself, and its overlay.
struct ColorTuple
{
    glm::vec4 Color1{1, 1, 1, 1};
    glm::vec4 Color2{1, 1, 1, 1};
};

} // namespace morsel
