/*
 * Runs an endless up and down tween on the cart image, started on enable and killed on disable,
 * around the position recorded at creation.
 */
#include "foundation/presentation/CartAnimation.h"

#include "engine/core/Object.h"
#include "engine/tween/Tweens.h"

namespace morsel {

void CartAnimation::OnCreate()
{
    m_cartRectTransform = &GetObject().Get("CartImage").Rect();
    m_initialCartPos = m_cartRectTransform->AnchoredPosition();
}

void CartAnimation::OnEnable()
{
    // The last tween may have been killed midway; restarting from the recorded position keeps the
    // cart from drifting.
    m_cartRectTransform->SetAnchoredPosition(m_initialCartPos);
    // By default it rises 10 units in 0.2 seconds and returns in the next 0.2.
    m_cartTween = engine::Tweens::AnchorPosYTo(*m_cartRectTransform, m_initialCartPos.y + m_cartBumpOffset,
                                               m_cartBumpDuration)
                      .SetEase(engine::Ease::OutCubic)
                      .SetLoops(engine::Tween::kForever, engine::LoopType::Yoyo);
}

void CartAnimation::OnDisable()
{
    if (engine::Tween* tween = m_cartTween.Get())
        tween->Kill();
}

} // namespace morsel
