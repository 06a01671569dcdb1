/*
 * Remembers the label's colour on creation and runs at most one endless tween from the current
 * colour to the flash colour and back. OnCreate must come first, since both other methods use the
 * label it fetched.
 */
#include "foundation/presentation/TurnsLeftAnimation.h"

#include "engine/core/Object.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Label.h"

namespace morsel {

void TurnsLeftAnimation::OnCreate()
{
    m_text = &GetObject().Require<engine::Label>();
    m_initialColor = m_text->Color();
}

void TurnsLeftAnimation::StartFlash()
{
    if (m_tween)
        return;
    engine::Label* text = m_text;
    // Each direction takes m_flashDuration, so 0.5 makes a full flash last one second.
    m_tween = engine::Tweens::To<glm::vec4>(
                  *text, [text] { return text->Color(); }, [text](glm::vec4 color) { text->SetColor(color); },
                  m_flashColor, m_flashDuration)
                  .SetEase(engine::Ease::OutCubic)
                  .SetLoops(engine::Tween::kForever, engine::LoopType::Yoyo);
}

void TurnsLeftAnimation::StopFlash()
{
    if (engine::Tween* tween = m_tween.Get())
        tween->Kill();
    m_tween.Reset();
    m_text->SetColor(m_initialColor);
}

} // namespace morsel
