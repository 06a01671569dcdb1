/*
 * Pops a pickup out of its spot, lets it hop to a random landing point, rest and shrink, then
 * hands it back to its pool. The rectangle cached at creation is what the flight moves, so
 * creation must come before the first flight. The running sequence is kept as a weak handle,
 * through which a release to the pool can stop it early.
 */
#include "play/Loot.h"

#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "foundation/presentation/HapticManager.h"
#include "foundation/utils/Pool.h"

namespace morsel {
namespace {

// The flight is for the eye only: it draws from the effects' stream, so that the game's own
// draws stay as they would be without it.
float Draw(const MinMaxFloat& range)
{
    return engine::Random::Effects().Range(range.min, range.max);
}

} // namespace

// Copies the motion settings alone. The rectangle and the flight keep their null defaults, so a
// copy does not move the original's rectangle and gets its own in OnCreate.
Loot::Loot(const Loot& other)
    : Poolable(other), m_jumpOffsetX(other.m_jumpOffsetX), m_jumpOffsetY(other.m_jumpOffsetY),
      m_jumpPower(other.m_jumpPower), m_jumpDuration(other.m_jumpDuration), m_jumpDelay(other.m_jumpDelay),
      m_waitDuration(other.m_waitDuration)
{
}

void Loot::OnCreate()
{
    m_rectTransform = &GetObject().Rect();
}

void Loot::Animate()
{
    m_rectTransform->SetLocalScale(glm::vec3(0));
    const glm::vec2 landing =
        m_rectTransform->AnchoredPosition() + glm::vec2(Draw(m_jumpOffsetX), Draw(m_jumpOffsetY));
    engine::Sequence& flight = engine::Tweens::CreateSequence();
    flight.AppendInterval(Draw(m_jumpDelay));
    flight.AppendCallback([] {
        if (HapticManager* haptics = HapticManager::Instance())
            haptics->CallVibration(engine::HapticPreset::Selection);
    });
    flight.Append(engine::Tweens::ScaleTo(*m_rectTransform, 1, 0.2f));
    flight.Join(engine::Tweens::AnchorJumpTo(*m_rectTransform, landing, m_jumpPower, 1, Draw(m_jumpDuration))
                    .SetEase(engine::Ease::OutBounce));
    // The hop is joined to the growth, so the rest starts when the longer of the two ends. With
    // the default settings the whole flight takes 1.4 to 1.6 seconds: up to 0.2 of delay, 0.2 of
    // growth and hop, 1 of rest and 0.2 of shrinking.
    flight.AppendInterval(m_waitDuration);
    flight.Append(engine::Tweens::ScaleTo(*m_rectTransform, 0, 0.2f).SetEase(engine::Ease::InBack));
    flight.OnComplete([this] {
        if (Pool* pool = Pool::Instance())
            pool->PoolObject(*this);
    });
    m_flight = &flight;
}

void Loot::PoolRelease()
{
    Poolable::PoolRelease();
    if (engine::Tween* flight = m_flight.Get())
        flight->Kill();
    m_flight.Reset();
}

} // namespace morsel
