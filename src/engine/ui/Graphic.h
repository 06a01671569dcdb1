#pragma once

#include "engine/core/Component.h"

#include <glm/glm.hpp>

namespace engine {

class DrawContext;
class Tween;

// Base of everything drawn in interface order (images, texts, particles): a colour,
// and whether it takes pointer hits.
class Graphic : public Component
{
public:
    glm::vec4 Color() const { return m_color; }
    void SetColor(glm::vec4 color) { m_color = color; }
    float Alpha() const { return m_color.a; }
    void SetAlpha(float alpha) { m_color.a = alpha; }
    // Tweens of the colour, or of its alpha alone; they die with the graphic.
    Tween& ColorTo(glm::vec4 color, float seconds);
    Tween& FadeTo(float alpha, float seconds);
    bool IsRaycastTarget() const { return m_raycastTarget; }
    void SetRaycastTarget(bool target) { m_raycastTarget = target; }

    // Draws the graphic in its object's rectangle; alpha is the product of the
    // alphas of the groups around it.
    virtual void Draw(DrawContext& context, float alpha) = 0;
    // Whether a screen point hits the graphic; by default its rectangle.
    virtual bool HitTest(glm::vec2 screenPoint) const;

private:
    glm::vec4 m_color{1, 1, 1, 1};
    bool m_raycastTarget = true;
};

} // namespace engine
