#include "engine/ui/CanvasScaler.h"

#include <cmath>

namespace engine {

float CanvasScaler::ScaleFactor(glm::vec2 screen) const
{
    if (screen.x <= 0 || screen.y <= 0 || m_reference.x <= 0 || m_reference.y <= 0)
        return 1;
    const float width = std::log2(screen.x / m_reference.x);
    const float height = std::log2(screen.y / m_reference.y);
    return std::exp2(width + (height - width) * m_match);
}

} // namespace engine
