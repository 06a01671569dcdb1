/*
 * Works out a canvas's scale from the screen and reference sizes, and refits the canvas on the
 * same object when a setting changes.
 */
#include "engine/ui/CanvasScaler.h"

#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"

#include <cmath>

namespace engine {

void CanvasScaler::SetReferenceResolution(glm::vec2 resolution)
{
    m_reference = resolution;
    Changed();
}

void CanvasScaler::SetMatchWidthOrHeight(float match)
{
    m_match = glm::clamp(match, 0.0f, 1.0f);
    Changed();
}

void CanvasScaler::Changed()
{
    if (IsCreated())
        if (auto* canvas = GetObject().GetComponent<Canvas>())
            canvas->FitToScreen();
}

float CanvasScaler::ScaleFactor(glm::vec2 screen) const
{
    if (screen.x <= 0 || screen.y <= 0 || m_reference.x <= 0 || m_reference.y <= 0)
        return 1;
    // With ratios 2 and 0.5 and a match of 0.5, the logs 1 and -1 blend to 0, so the scale is 1; a
    // plain average would give 1.25.
    const float width = std::log2(screen.x / m_reference.x);
    const float height = std::log2(screen.y / m_reference.y);
    return std::exp2(width + (height - width) * m_match);
}

} // namespace engine
