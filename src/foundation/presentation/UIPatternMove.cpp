/*
 * Shifts the texture window of a raw image by offset times frame time on each update.
 */
#include "foundation/presentation/UIPatternMove.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/ui/RawImage.h"

namespace morsel {

void UIPatternMove::OnCreate()
{
    m_image = GetObject().GetComponent<engine::RawImage>();
}

void UIPatternMove::OnUpdate()
{
    // The image is optional; without one, or with a zero offset, nothing is written.
    if (!m_image || m_offset == glm::vec2(0))
        return;
    engine::Rect rect = m_image->UVRect();
    const glm::vec2 step = m_offset * engine::Time::DeltaTime();
    rect.x += step.x;
    rect.y += step.y;
    m_image->SetUVRect(rect);
}

} // namespace morsel
