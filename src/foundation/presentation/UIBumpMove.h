#pragma once

#include "engine/core/Component.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/Tween.h"

#include <glm/glm.hpp>

namespace morsel {

// While enabled, bumps its object by an offset and back, then rests, without end.
class UIBumpMove : public engine::Component
{
public:
    UIBumpMove() = default;
    // Copies keep the settings; the start and the tween are their own.
    UIBumpMove(const UIBumpMove& other)
        : Component(other), m_moveValue(other.m_moveValue), m_moveSpeed(other.m_moveSpeed),
          m_moveInterval(other.m_moveInterval)
    {
    }

    glm::vec2 MoveValue() const { return m_moveValue; }
    void SetMoveValue(glm::vec2 offset) { m_moveValue = offset; }
    // Seconds for the way there and back.
    float MoveSpeed() const { return m_moveSpeed; }
    void SetMoveSpeed(float seconds) { m_moveSpeed = seconds; }
    float MoveInterval() const { return m_moveInterval; }
    void SetMoveInterval(float seconds) { m_moveInterval = seconds; }

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    glm::vec2 m_moveValue{0, 0};
    float m_moveSpeed = 0.2f;
    float m_moveInterval = 0.5f;
    engine::RectTransform* m_rectTransform = nullptr;
    glm::vec2 m_startPos{0, 0};
    engine::Weak<engine::Tween> m_tween;
};

} // namespace morsel
