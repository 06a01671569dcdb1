/*
 * Looks up five parts of its object by path once, then turns each about z by its speed times the
 * frame time.
 */
#include "foundation/presentation/WorldSelectionAnimation.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"

namespace morsel {

void WorldSelectionAnimation::OnCreate()
{
    const engine::Object& object = GetObject();
    m_worldImage = &object.Get("Image").Rect();
    m_worldFront = &object.Get("ImageFront").Rect();
    m_worldShadow = &object.Get("Image/Shadow").Rect();
    m_cloudsImage = &object.Get("Clouds").Rect();
    m_backCloudsImage = &object.Get("CloudsBack").Rect();
}

void WorldSelectionAnimation::OnUpdate()
{
    const float dt = engine::Time::DeltaTime();
    m_worldImage->Rotate({0, 0, m_worldRotationSpeed * dt});
    m_worldFront->Rotate({0, 0, m_worldRotationSpeed * dt});
    // The shadow is a child of Image and inherits its turn, so the opposite angle cancels it: 1
    // degree and -1 leave it still.
    m_worldShadow->Rotate({0, 0, -m_worldRotationSpeed * dt});
    m_cloudsImage->Rotate({0, 0, m_cloudsRotationSpeed * dt});
    m_backCloudsImage->Rotate({0, 0, m_backCloudsRotationSpeed * dt});
}

} // namespace morsel
