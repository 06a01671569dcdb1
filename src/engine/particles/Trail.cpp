/*
 * Lays points along the object's path into a ring and draws them as a strip of quads. Step
 * advances the trail's own clock, drops expired points from the old end and lays a new one when
 * the object has moved far enough. Draw walks from newest to oldest, and AddVertexPair places two
 * vertices across the path at each point.
 */
#include "engine/particles/Trail.h"

#include "engine/core/Object.h"

#include <algorithm>

namespace engine {

Trail::Trail(const Trail& other)
    : SimulatedGraphic(other), m_lifetime(other.m_lifetime), m_startWidth(other.m_startWidth),
      m_endWidth(other.m_endWidth), m_startColor(other.m_startColor), m_endColor(other.m_endColor),
      m_minDistance(other.m_minDistance), m_emitting(other.m_emitting), m_unscaled(other.m_unscaled)
{
}

void Trail::SetWidths(float start, float end)
{
    m_startWidth = start;
    m_endWidth = end;
}

void Trail::SetColors(glm::vec4 start, glm::vec4 end)
{
    m_startColor = start;
    m_endColor = end;
}

void Trail::OnEnable()
{
    SimulatedGraphic::OnEnable();
    m_points.resize(kCapacity);
    Clear();
}

void Trail::Step(const FrameClock& clock)
{
    m_clock += m_unscaled ? clock.unscaledDeltaTime : clock.deltaTime;
    while (m_count > 0 && m_clock - At(0).born >= m_lifetime) {
        m_first = (m_first + 1) % kCapacity;
        --m_count;
    }
    if (!m_emitting)
        return;
    const glm::vec2 here(Rect().Position());
    if (m_count == 0 || glm::distance(At(m_count - 1).position, here) >= m_minDistance)
        Lay(here);
}

void Trail::Lay(glm::vec2 position)
{
    // A full ring gives up its oldest point early. Slots wrap: with m_first at 60 and 10 points,
    // the next goes into slot 6.
    if (m_count == kCapacity) {
        m_first = (m_first + 1) % kCapacity;
        --m_count;
    }
    m_points[(m_first + m_count) % kCapacity] = {position, m_clock};
    ++m_count;
}

void Trail::AddVertexPair(glm::vec2 position, glm::vec2 along, float age, float scale, glm::vec4 tint)
{
    // Runs from 0 when new to 1 when expired: an age of 0.15 in a lifetime of 0.3 gives 0.5, and
    // widths of 20 to 0 then give a half width of 5 before scaling.
    const float t = m_lifetime > 0 ? std::clamp(age / m_lifetime, 0.0f, 1.0f) : 1.0f;
    const float half = (m_startWidth + (m_endWidth - m_startWidth) * t) * scale / 2;
    const glm::vec2 side = glm::vec2(-along.y, along.x) * half;
    const glm::vec4 color = glm::mix(m_startColor, m_endColor, t) * tint;
    m_vertices.push_back({position - side, {t, 0}, color});
    m_vertices.push_back({position + side, {t, 1}, color});
}

void Trail::Draw(DrawContext& context, float alpha)
{
    // The ribbon runs from the newest point, or the object while it emits, to the oldest.
    const glm::vec2 head(Rect().Position());
    // The live head is added only where it differs from the newest point, to avoid a segment of no
    // length.
    const bool withHead = m_emitting && (m_count == 0 || At(m_count - 1).position != head);
    const std::size_t points = m_count + (withHead ? 1 : 0);
    if (points < 2)
        return;
    const float scale = Rect().LossyScale().x;
    const glm::vec4 tint = Color() * glm::vec4(1, 1, 1, alpha);
    const auto position = [&](std::size_t i) {
        return withHead && i == 0 ? head : At(m_count - 1 - (i - (withHead ? 1 : 0))).position;
    };
    const auto age = [&](std::size_t i) {
        return withHead && i == 0
                   ? 0.0f
                   : static_cast<float>(m_clock - At(m_count - 1 - (i - (withHead ? 1 : 0))).born);
    };
    m_vertices.clear();
    for (std::size_t i = 0; i < points; ++i) {
        const glm::vec2 before = position(i == 0 ? 0 : i - 1);
        const glm::vec2 after = position(i + 1 == points ? i : i + 1);
        // The neighbours on both sides give the direction, which smooths corners; an end point
        // stands in for its missing neighbour.
        const glm::vec2 delta = before - after;
        const float length = glm::length(delta);
        // Neighbours coincide when the object returns to a spot, and dividing by that zero length
        // would spoil the vertices.
        const glm::vec2 along = length > 0 ? delta / length : glm::vec2(1, 0);
        AddVertexPair(position(i), along, age(i), scale, tint);
    }
    m_indices.clear();
    for (std::size_t i = 0; i + 1 < points; ++i) {
        const auto a = static_cast<std::uint16_t>(i * 2);
        // Two triangles join this point's pair to the next: for i = 1, vertices 2, 3, 5 and 5, 4,
        // 2.
        for (std::uint16_t offset : {0, 1, 3, 3, 2, 0})
            m_indices.push_back(static_cast<std::uint16_t>(a + offset));
    }
    context.Triangles(nullptr, Shading::Plain, m_vertices, m_indices);
}

} // namespace engine
