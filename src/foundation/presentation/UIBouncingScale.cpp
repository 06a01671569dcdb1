/*
 * Runs a routine while enabled that starts a growing and then a shrinking tween, waiting out the
 * length of each. The tweens run apart from the routine, so stopping it does not stop them.
 */
#include "foundation/presentation/UIBouncingScale.h"

#include "engine/core/Object.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"

namespace morsel {

void UIBouncingScale::OnCreate()
{
    m_startScale = Rect().LocalScale();
}

void UIBouncingScale::OnEnable()
{
    m_routine = StartRoutine(Bounce());
}

void UIBouncingScale::OnDisable()
{
    // A swell already under way runs to its end.
    StopRoutine(m_routine);
}

engine::Routine UIBouncingScale::Bounce()
{
    for (;;) {
        const float half = m_bounceTime / 2;
        const engine::Button* button = GetObject().GetComponent<engine::Button>();
        // Read before the rest, so a button that changes during the idle time counts from the next
        // cycle on.
        const bool skip = button && !button->Interactable();
        Rect().SetLocalScale(m_startScale);
        // The wait comes before the skip; otherwise a button that is not interactable would make
        // the loop spin without ever yielding.
        co_await engine::WaitSeconds{m_idleTime};
        if (skip)
            continue;
        engine::Tweens::ScaleTo(Rect(), m_startScale * m_bounceAmplitude, half).SetEase(engine::Ease::Linear);
        co_await engine::WaitSeconds{half};
        engine::Tweens::ScaleTo(Rect(), m_startScale, half).SetEase(engine::Ease::Linear);
        co_await engine::WaitSeconds{half};
    }
}

} // namespace morsel
