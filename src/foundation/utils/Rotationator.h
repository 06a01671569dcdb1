#pragma once

#include "engine/core/Component.h"

#include <glm/glm.hpp>

namespace morsel {

// Spins its object about its own axes by a fixed number of degrees every frame, whatever
// the frame time: a decoration, so it stays as steady as the frame rate.
class Rotationator : public engine::Component
{
public:
    glm::vec3 RotationDirection() const { return m_rotationDirection; }
    void SetRotationDirection(glm::vec3 degreesPerFrame) { m_rotationDirection = degreesPerFrame; }

    void OnUpdate() override;

private:
    glm::vec3 m_rotationDirection{0, 0, 0};
};

} // namespace morsel
