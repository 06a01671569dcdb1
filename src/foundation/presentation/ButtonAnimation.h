#pragma once

#include "engine/core/Component.h"
#include "engine/core/Weak.h"
#include "engine/ui/PointerHandlers.h"

#include <glm/glm.hpp>

namespace morsel {

class UIBouncingScale;

// Press feedback: the object shrinks while pressed, with a click and a selection haptic, and
// grows back when released. An idle bounce on the same object rests while it is pressed.
class ButtonAnimation : public engine::Component,
                        public engine::PointerDownHandler,
                        public engine::PointerUpHandler
{
public:
    glm::vec3 AnimationScale() const { return m_animationScale; }
    void SetAnimationScale(glm::vec3 scale) { m_animationScale = scale; }
    bool Haptics() const { return m_haptics; }
    void SetHaptics(bool haptics) { m_haptics = haptics; }

    void OnCreate() override;
    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;

private:
    static constexpr float c_pressSeconds = 0.1f;

    glm::vec3 m_animationScale{0.05f, 0.05f, 0.05f};
    bool m_haptics = true;
    engine::Weak<UIBouncingScale> m_bouncingScale;
    glm::vec3 m_initialScale{1, 1, 1};
};

} // namespace morsel
