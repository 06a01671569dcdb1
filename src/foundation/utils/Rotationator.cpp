/*
 * Each update turns the object's rect by its stored step.
 */
#include "foundation/utils/Rotationator.h"

#include "engine/core/RectTransform.h"

namespace morsel {

void Rotationator::OnUpdate()
{
    Rect().Rotate(m_rotationDirection);
}

} // namespace morsel
