#pragma once

#include "engine/core/Component.h"

#include <glm/glm.hpp>

namespace engine {

// Scales an interface laid out for a reference resolution to the screen: matching
// the width (0), the height (1) or a blend of the two in log space, so that a
// half-way match keeps the same area on any aspect.
class CanvasScaler : public Component
{
public:
    glm::vec2 ReferenceResolution() const { return m_reference; }
    void SetReferenceResolution(glm::vec2 resolution);
    float MatchWidthOrHeight() const { return m_match; }
    void SetMatchWidthOrHeight(float match);

    // Screen pixels per layout unit on a screen of this size.
    float ScaleFactor(glm::vec2 screen) const;

private:
    // Refits the canvas at once, so layout read in the same frame sees the change.
    void Changed();

    glm::vec2 m_reference{1080, 1920};
    float m_match = 0;
};

} // namespace engine
