/*
 * Builds a new endless sequence on each enable and kills it on disable, both working from the
 * position recorded in OnCreate.
 */
#include "foundation/presentation/UIBumpMove.h"

#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"

namespace morsel {

void UIBumpMove::OnCreate()
{
    m_rectTransform = &Rect();
    m_startPos = m_rectTransform->AnchoredPosition();
}

void UIBumpMove::OnEnable()
{
    // Despite its name this is a duration: 0.2 gives two moves of 0.1 seconds.
    const float half = m_moveSpeed / 2;
    engine::Sequence& bump = engine::Tweens::CreateSequence();
    bump.Append(engine::Tweens::AnchorPosTo(*m_rectTransform, m_startPos + m_moveValue, half));
    bump.Append(engine::Tweens::AnchorPosTo(*m_rectTransform, m_startPos, half));
    bump.AppendInterval(m_moveInterval);
    bump.SetLoops(engine::Tween::kForever);
    m_tween = &bump;
}

void UIBumpMove::OnDisable()
{
    if (engine::Tween* tween = m_tween.Get())
        tween->Kill();
    // The kill can fall in the middle of a bump, so the object is put back at its start.
    m_rectTransform->SetAnchoredPosition(m_startPos);
}

} // namespace morsel
