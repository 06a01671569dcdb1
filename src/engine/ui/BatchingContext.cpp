/*
 * Collects draws, sorts them so that like ones become neighbours, and passes them on to the
 * target. Triangles gives each draw a layer and a key while copying its geometry; Send sorts by
 * these, forwards and empties the lists. Begin must come before masks, which go straight to the
 * target.
 */
#include "engine/ui/BatchingContext.h"

#include <algorithm>

namespace engine {
namespace {

bool Overlap(glm::vec2 lowA, glm::vec2 highA, glm::vec2 lowB, glm::vec2 highB)
{
    // Strict comparisons: rectangles that only share an edge do not overlap and may stay in one
    // layer.
    return lowA.x < highB.x && lowB.x < highA.x && lowA.y < highB.y && lowB.y < highA.y;
}

} // namespace

void BatchingContext::Begin(DrawContext& target)
{
    m_target = &target;
}

void BatchingContext::Finish()
{
    // Must come before the target is dropped, as Send does nothing without one.
    Send();
    m_target = nullptr;
}

void BatchingContext::Triangles(const Texture* texture, Shading shading, std::span<const DrawVertex> vertices,
                                std::span<const std::uint16_t> indices)
{
    if (vertices.empty() || indices.empty())
        return;
    Held held{.texture = texture,
              .shading = shading,
              .low = vertices.front().position,
              .high = vertices.front().position,
              .firstVertex = m_vertices.size(),
              .vertexCount = vertices.size(),
              .firstIndex = m_indices.size(),
              .indexCount = indices.size()};
    for (const DrawVertex& vertex : vertices) {
        held.low = glm::min(held.low, vertex.position);
        held.high = glm::max(held.high, vertex.position);
    }
    // Above everything it overlaps that draws differently, beside what draws alike.
    held.key = static_cast<int>(m_held.size());
    // Take frame A, picture B on it, then another A and B elsewhere. The layers come out as 0, 1,
    // 0, 1 and the keys as 0, 1, 0, 1, so the order sent is A, A, B, B.
    for (const Held& other : m_held) {
        const bool alike = other.texture == texture && other.shading == shading;
        if (alike)
            held.key = std::min(held.key, other.key);
        if (Overlap(held.low, held.high, other.low, other.high))
            held.layer = std::max(held.layer, other.layer + (alike ? 0 : 1));
    }
    m_held.push_back(held);
    m_vertices.insert(m_vertices.end(), vertices.begin(), vertices.end());
    // Indices stay relative to their own draw's vertices, because Send passes each draw its own
    // slice.
    m_indices.insert(m_indices.end(), indices.begin(), indices.end());
}

void BatchingContext::BeginMask(const Texture* texture, std::span<const DrawVertex> vertices,
                                std::span<const std::uint16_t> indices, bool inverted)
{
    // What was drawn before the mask must reach the target first, or it would be masked too.
    Send();
    m_target->BeginMask(texture, vertices, indices, inverted);
}

void BatchingContext::EndMask()
{
    Send();
    m_target->EndMask();
}

void BatchingContext::Send()
{
    if (!m_target)
        return;
    m_order.clear();
    for (std::size_t i = 0; i < m_held.size(); ++i)
        m_order.push_back(i);
    // Draws of one layer and key keep their order, which matters where they overlap. (A stable
    // sort would take a buffer from the heap at every frame.)
    std::sort(m_order.begin(), m_order.end(), [this](std::size_t a, std::size_t b) {
        const Held& first = m_held[a];
        const Held& second = m_held[b];
        if (first.layer != second.layer)
            return first.layer < second.layer;
        // The index breaks ties, making the unstable sort keep the drawing order.
        return first.key != second.key ? first.key < second.key : a < b;
    });
    for (const std::size_t i : m_order) {
        const Held& held = m_held[i];
        m_target->Triangles(held.texture, held.shading,
                            std::span(m_vertices).subspan(held.firstVertex, held.vertexCount),
                            std::span(m_indices).subspan(held.firstIndex, held.indexCount));
    }
    m_held.clear();
    m_vertices.clear();
    m_indices.clear();
}

} // namespace engine
