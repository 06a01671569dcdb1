#include "engine/ui/Mask.h"

#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"

namespace engine {

bool Mask::IsVisibleAt(glm::vec2 screenPoint) const
{
    const Graphic* graphic = GetObject().GetComponent<Graphic>();
    if (!Enabled() || !graphic || !graphic->Enabled())
        return true;
    return graphic->HitTest(screenPoint) != m_inverted;
}

} // namespace engine
