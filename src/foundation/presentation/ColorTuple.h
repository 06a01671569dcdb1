#pragma once

#include <glm/glm.hpp>

namespace morsel {

// The two colours a screen's background takes: the home screen paints its background with
// the first and its halftone with the second, the in-level screen uses the first.
struct ColorTuple
{
    glm::vec4 Color1{1, 1, 1, 1};
    glm::vec4 Color2{1, 1, 1, 1};

    friend bool operator==(const ColorTuple&, const ColorTuple&) = default;
};

} // namespace morsel
