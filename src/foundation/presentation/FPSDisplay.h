#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/text/TextPainter.h"

#include <glm/glm.hpp>
#include <string>

namespace engine {
class DrawContext;
}

namespace morsel {

// The frame time and rate, smoothed, written at the top left of the screen over everything.
class FPSDisplay : public engine::Component
{
public:
    FPSDisplay() = default;
    FPSDisplay(const FPSDisplay& other) : Component(other), m_color(other.m_color) {}

    void SetColor(glm::vec4 color) { m_color = color; }
    // Seconds per frame, smoothed.
    float DeltaTime() const { return m_deltaTime; }
    // What the display reads.
    std::string Text() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

private:
    void Draw(engine::DrawContext& context);

    float m_deltaTime = 0;
    glm::vec4 m_color{1, 1, 1, 1};
    engine::TextPainter m_painter;
    engine::Subscription m_overlay;
};

} // namespace morsel
