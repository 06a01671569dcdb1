/*
 * Shrinks the object on press and grows it back on release, both measured from the scale it had at
 * creation.
 */
#include "foundation/presentation/ButtonAnimation.h"

#include "engine/core/Object.h"
#include "engine/tween/Tweens.h"
#include "foundation/presentation/HapticManager.h"
#include "foundation/presentation/SoundManager.h"
#include "foundation/presentation/UIBouncingScale.h"

namespace morsel {

void ButtonAnimation::OnCreate()
{
    const glm::vec3 scale = Rect().LocalScale();
    // A scale of zero on all three axes would leave nothing to grow back to, so 1 stands in for
    // it.
    m_initialScale = scale == glm::vec3(0) ? glm::vec3(1) : scale;
    m_bouncingScale = GetObject().GetComponent<UIBouncingScale>();
}

void ButtonAnimation::OnPointerDown(engine::PointerEventData& /*data*/)
{
    if (UIBouncingScale* bounce = m_bouncingScale.Get()) {
        // Both animations write the scale, so the bounce stops first and the press starts from the
        // resting size.
        bounce->SetEnabled(false);
        Rect().SetLocalScale(m_initialScale);
    }
    // The amount is subtracted, not multiplied: by default 1 goes to 0.95, and 2 to 1.95.
    engine::Tweens::ScaleTo(Rect(), m_initialScale - m_animationScale, c_pressSeconds);
    if (m_haptics) {
        HapticManager::Instance()->HapticSelection();
        SoundManager::Instance()->PlaySound("sfx_button");
    }
}

void ButtonAnimation::OnPointerUp(engine::PointerEventData& /*data*/)
{
    engine::Tweens::ScaleTo(Rect(), m_initialScale, c_pressSeconds).SetLink(*this).OnComplete([this] {
        if (UIBouncingScale* bounce = m_bouncingScale.Get())
            bounce->SetEnabled(true);
    });
}

} // namespace morsel
