#pragma once

#include <cstdint>
#include <glm/glm.hpp>

namespace engine {

// One live particle, in the system's simulation space (its object's local layout
// units, or screen pixels when it simulates in world space).
struct Particle
{
    glm::vec3 position{0};
    glm::vec3 velocity{0}; // units per second
    float remainingLifetime = 0;
    float startLifetime = 0;
    float startSize = 0;
    float rotation = 0;        // degrees
    float angularVelocity = 0; // degrees per second
    glm::vec4 startColor{1};
    std::uint32_t firstFrame = 0; // of a sprite sheet
};

} // namespace engine
