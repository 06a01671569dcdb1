/*
 * Gives graphics a default hit test, their whole rectangle, and tweens that read and write the
 * colour through its accessors.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/Object.h"
#include "engine/tween/Tweens.h"

namespace engine {

bool Graphic::HitTest(glm::vec2 screenPoint) const
{
    return Rect().ContainsScreenPoint(screenPoint);
}

Tween& Graphic::ColorTo(glm::vec4 color, float seconds)
{
    // The lambdas capture this, so the tween must not outlive the graphic passed as its owner.
    return Tweens::To<glm::vec4>(
        *this, [this] { return Color(); }, [this](glm::vec4 value) { SetColor(value); }, color, seconds);
}

Tween& Graphic::FadeTo(float alpha, float seconds)
{
    return Tweens::To<float>(
        *this, [this] { return Alpha(); }, [this](float value) { SetAlpha(value); }, alpha, seconds);
}

} // namespace engine
