/*
 * Runs one endless routine from enable to disable that sets a random tilt, then waits.
 */
#include "foundation/presentation/UIRandomRotate.h"

#include "engine/core/Random.h"
#include "engine/core/RectTransform.h"

namespace morsel {

void UIRandomRotate::OnEnable()
{
    m_routine = StartRoutine(Wiggle());
}

void UIRandomRotate::OnDisable()
{
    StopRoutine(m_routine);
}

engine::Routine UIRandomRotate::Wiggle()
{
    for (;;) {
        // Read anew each round, so a changed span shows at the next tilt; 10 gives -5 to 5.
        const float half = m_rotationAngle / 2;
        Rect().SetLocalEulerAngles({0, 0, engine::Random::Effects().Range(-half, half)});
        co_await engine::WaitSeconds{m_rotationInterval};
    }
}

} // namespace morsel
