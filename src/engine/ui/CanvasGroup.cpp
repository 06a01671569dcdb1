/*
 * Fades a group with a tween that reads and writes its alpha through the accessors.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/tween/Tweens.h"

namespace engine {

Tween& CanvasGroup::FadeTo(float alpha, float seconds)
{
    return Tweens::To<float>(
        *this, [this] { return Alpha(); }, [this](float value) { SetAlpha(value); }, alpha, seconds);
}

} // namespace engine
