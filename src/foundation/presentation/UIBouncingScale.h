#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

#include <glm/glm.hpp>

namespace morsel {

// An idle bounce: rests, swells to amplitude times its scale and back, over and over, on game
// time. A cycle whose button on the same object is not interactable keeps the start scale.
class UIBouncingScale : public engine::Component
{
public:
    float BounceAmplitude() const { return m_bounceAmplitude; }
    void SetBounceAmplitude(float amplitude) { m_bounceAmplitude = amplitude; }
    float BounceTime() const { return m_bounceTime; }
    void SetBounceTime(float seconds) { m_bounceTime = seconds; }
    float IdleTime() const { return m_idleTime; }
    void SetIdleTime(float seconds) { m_idleTime = seconds; }

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine Bounce();

    float m_bounceAmplitude = 1.1f;
    float m_bounceTime = 0.5f;
    float m_idleTime = 0.5f;
    glm::vec3 m_startScale{1, 1, 1};
    engine::RoutineHandle m_routine;
};

} // namespace morsel
