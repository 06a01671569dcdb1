#pragma once

#include "engine/core/Component.h"

#include <glm/glm.hpp>

namespace engine {
class RawImage;
}

namespace morsel {

// Scrolls the repeating pattern of the raw image on its object, on game time.
class UIPatternMove : public engine::Component
{
public:
    // Texture units per second.
    glm::vec2 Offset() const { return m_offset; }
    void SetOffset(glm::vec2 offset) { m_offset = offset; }

    void OnCreate() override;
    void OnUpdate() override;

private:
    glm::vec2 m_offset{0, 0};
    engine::RawImage* m_image = nullptr;
};

} // namespace morsel
