#pragma once

#include "engine/particles/ParticleSettings.h"

#include <glm/glm.hpp>

namespace engine {

class RandomSource;

// Where a particle is born in its emitter's space, and which way it sets off (a unit vector).
struct Emission
{
    glm::vec2 position{0};
    glm::vec2 direction{0, 1};
};

Emission EmitFrom(const ShapeSettings& shape, RandomSource& random);

} // namespace engine
