#include "engine/ui/Graphic.h"

#include "engine/core/Object.h"

namespace engine {

bool Graphic::HitTest(glm::vec2 screenPoint) const
{
    return Rect().ContainsScreenPoint(screenPoint);
}

} // namespace engine
