/*
 * Collects triangles of one texture into a single mesh that can be replayed into another context,
 * until Clear starts it afresh.
 */
#include "engine/render/GeometryRecorder.h"

namespace engine {

void GeometryRecorder::Clear()
{
    m_texture = nullptr;
    m_started = false;
    m_vertices.clear();
    m_indices.clear();
}

void GeometryRecorder::Replay(DrawContext& context, Shading shading) const
{
    if (!Empty())
        context.Triangles(m_texture, shading, m_vertices, m_indices);
}

void GeometryRecorder::Triangles(const Texture* texture, Shading /*shading*/,
                                 std::span<const DrawVertex> vertices, std::span<const std::uint16_t> indices)
{
    // m_started tells "nothing yet" from a first texture that is null, since null is valid and
    // means white.
    if (m_started && texture != m_texture)
        return;
    m_started = true;
    m_texture = texture;
    // Indices count from their own call's first vertex: after four vertices, index 2 becomes 6.
    const auto base = static_cast<std::uint16_t>(m_vertices.size());
    m_vertices.insert(m_vertices.end(), vertices.begin(), vertices.end());
    for (std::uint16_t index : indices)
        m_indices.push_back(static_cast<std::uint16_t>(base + index));
}

} // namespace engine
