#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

namespace morsel {

// A colour for the ingredient levels from Level on.
struct LevelColorTuple
{
    glm::vec4 Color{1, 1, 1, 1};
    std::int32_t Level = 0;
};

// The colours of ingredient levels, set with the scene.
struct LevelColorData
{
    std::vector<LevelColorTuple> LevelColors;
};

} // namespace morsel
