#pragma once

#include "engine/particles/ParticleSimulation.h"
#include "engine/render/DrawContext.h"

#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

namespace engine {

// A fading ribbon left behind by its object as it moves, drawn in interface order.
// It starts afresh whenever its object is enabled, so a reused object leaves no
// streak from where it was before.
class Trail : public SimulatedGraphic
{
public:
    Trail() = default;
    Trail(const Trail& other);

    // Seconds a point of the ribbon lasts.
    float Lifetime() const { return m_lifetime; }
    void SetLifetime(float seconds) { m_lifetime = seconds; }
    // Widths in layout units at the object and at the tail.
    void SetWidths(float start, float end);
    float StartWidth() const { return m_startWidth; }
    float EndWidth() const { return m_endWidth; }
    // Colours at the object and at the tail, times the graphic's colour.
    void SetColors(glm::vec4 start, glm::vec4 end);
    glm::vec4 StartColor() const { return m_startColor; }
    glm::vec4 EndColor() const { return m_endColor; }
    // A new point is laid once the object has moved this far (screen pixels).
    void SetMinVertexDistance(float distance) { m_minDistance = distance; }
    bool IsEmitting() const { return m_emitting; }
    void SetEmitting(bool emitting) { m_emitting = emitting; }
    void SetUnscaled(bool unscaled) { m_unscaled = unscaled; }
    void Clear() { m_count = 0; }
    // Points laid and not yet faded.
    std::size_t PointCount() const { return m_count; }

    void OnEnable() override;
    void Step(const FrameClock& clock) override;
    void Draw(DrawContext& context, float alpha) override;
    bool HitTest(glm::vec2 /*screenPoint*/) const override { return false; }

private:
    struct Point
    {
        glm::vec2 position; // screen pixels
        double born;
    };
    static constexpr std::size_t kCapacity = 64;

    const Point& At(std::size_t index) const { return m_points[(m_first + index) % kCapacity]; }
    void Lay(glm::vec2 position);
    void AddVertexPair(glm::vec2 position, glm::vec2 along, float age, float scale, glm::vec4 tint);

    float m_lifetime = 0.3f;
    float m_startWidth = 20;
    float m_endWidth = 0;
    glm::vec4 m_startColor{1};
    glm::vec4 m_endColor{1, 1, 1, 0};
    float m_minDistance = 4;
    bool m_emitting = true;
    bool m_unscaled = false;
    double m_clock = 0;
    std::vector<Point> m_points; // a ring of kCapacity points, oldest at m_first
    std::size_t m_first = 0;
    std::size_t m_count = 0;
    std::vector<DrawVertex> m_vertices;
    std::vector<std::uint16_t> m_indices;
};

} // namespace engine
