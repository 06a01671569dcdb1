#include "engine/ui/RayTarget.h"

#include "engine/core/Object.h"
#include "engine/ui/RayTargets.h"

#include <cmath>

namespace engine {

bool RayTarget::Contains(glm::vec2 screenPoint) const
{
    if (!m_size)
        return Rect().ContainsScreenPoint(screenPoint);
    const glm::vec2 local(Rect().InverseTransformPoint({screenPoint, 0}));
    return std::abs(local.x) <= m_size->x / 2 && std::abs(local.y) <= m_size->y / 2;
}

void RayTarget::OnEnable()
{
    RayTargets::Current().Add(*this);
}

void RayTarget::OnDisable()
{
    // Also while the scene goes, when no system may be made any more.
    if (auto* targets = Scene::Current()->FindSystem<RayTargets>())
        targets->Remove(*this);
}

} // namespace engine
