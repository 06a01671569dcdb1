/*
 * Picks the graphic that gives the mask its shape and tests screen points against it, with
 * inversion flipping the answer.
 */
#include "engine/ui/Mask.h"

#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"

namespace engine {

void Mask::SetShapeSource(Graphic* graphic)
{
    m_shapeSource = graphic;
    // Kept apart from the weak reference so that Shape() can tell a source that is gone from one
    // never set.
    m_hasShapeSource = graphic != nullptr;
}

const Graphic* Mask::Shape() const
{
    if (m_hasShapeSource) {
        const Graphic* source = m_shapeSource.Get();
        return source && source->IsActiveAndEnabled() ? source : nullptr;
    }
    const Graphic* own = GetObject().GetComponent<Graphic>();
    return own && own->Enabled() ? own : nullptr;
}

bool Mask::IsVisibleAt(glm::vec2 screenPoint) const
{
    if (!Enabled())
        return true;
    const Graphic* shape = Shape();
    if (!shape)
        return m_inverted;
    return shape->HitTest(screenPoint) != m_inverted;
}

} // namespace engine
