#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace morsel {

// A wiggle: while enabled, tilts its object to a random angle about z every interval of game
// time. A decoration, so it draws from the effects stream and never moves the game's draws.
class UIRandomRotate : public engine::Component
{
public:
    // The whole span of angles, in degrees, centred on 0.
    float RotationAngle() const { return m_rotationAngle; }
    void SetRotationAngle(float degrees) { m_rotationAngle = degrees; }
    float RotationInterval() const { return m_rotationInterval; }
    void SetRotationInterval(float seconds) { m_rotationInterval = seconds; }

    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine Wiggle();

    float m_rotationAngle = 1;
    float m_rotationInterval = 1;
    engine::RoutineHandle m_routine;
};

} // namespace morsel
