#pragma once

#include "engine/core/Component.h"
#include "engine/core/RectTransform.h"

namespace morsel {

// Turns the world picture and its clouds, on game time; the shadow under the world turns
// back so that it keeps its place.
class WorldSelectionAnimation : public engine::Component
{
public:
    // Degrees per second.
    void SetWorldRotationSpeed(float speed) { m_worldRotationSpeed = speed; }
    void SetCloudsRotationSpeed(float speed) { m_cloudsRotationSpeed = speed; }
    void SetBackCloudsRotationSpeed(float speed) { m_backCloudsRotationSpeed = speed; }

    void OnCreate() override;
    void OnUpdate() override;

private:
    float m_worldRotationSpeed = 10;
    float m_cloudsRotationSpeed = 2;
    float m_backCloudsRotationSpeed = 1;
    engine::RectTransform* m_worldImage = nullptr;
    engine::RectTransform* m_worldFront = nullptr;
    engine::RectTransform* m_worldShadow = nullptr;
    engine::RectTransform* m_cloudsImage = nullptr;
    engine::RectTransform* m_backCloudsImage = nullptr;
};

} // namespace morsel
