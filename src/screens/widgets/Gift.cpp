/*
 * Switches the box between its two states, picture, touch and motion together. SetOpen puts the
 * box back in its resting pose and ends the old bump whichever state is asked for, then starts a
 * new loop if it is closed. It needs OnCreate first, for the image, the button and the resting
 * position.
 */
#include "screens/widgets/Gift.h"

#include "engine/core/Object.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace morsel {
namespace {

constexpr float kJumpPower = 20;
constexpr float kJumpSeconds = 0.2f;
constexpr float kTiltDegrees = 5;
constexpr float kTiltSeconds = 0.1f;
constexpr float kRestSeconds = 0.5f;

} // namespace

void Gift::OnCreate()
{
    m_image = &GetObject().Require<engine::Image>();
    m_button = &GetObject().Require<engine::Button>();
    m_initialPos = Rect().AnchoredPosition();
}

void Gift::SetOpen(bool open)
{
    m_open = open;
    m_image->SetSprite(open ? m_spriteOpen : m_spriteClosed);
    m_image->SetRaycastTarget(!open);
    m_button->SetInteractable(!open);
    Rect().SetAnchoredPosition(m_initialPos);
    Rect().SetLocalEulerAngles({0, 0, 0});
    // The handle is weak, so a sequence that is already gone reads as null and is skipped.
    if (engine::Sequence* running = m_bumpSequence.Get())
        running->Kill();
    if (open)
        return;
    // A hop in place with a tilt one way and the other, then a rest: 0.9 s, over and over.
    engine::Sequence& bump = engine::Tweens::CreateSequence();
    // The first tilt is joined to the hop and adds no time: 0.2 + 0.1 + 0.1 + 0.5 s.
    bump.Append(engine::Tweens::AnchorJumpTo(Rect(), m_initialPos, kJumpPower, 1, kJumpSeconds))
        .Join(engine::Tweens::RotateTo(Rect(), {0, 0, kTiltDegrees}, kTiltSeconds))
        .Append(engine::Tweens::RotateTo(Rect(), {0, 0, -kTiltDegrees}, kTiltSeconds))
        .Append(engine::Tweens::RotateTo(Rect(), {0, 0, 0}, kTiltSeconds))
        .AppendInterval(kRestSeconds)
        .SetLoops(engine::Tween::kForever, engine::LoopType::Restart);
    m_bumpSequence = &bump;
}

} // namespace morsel
