#pragma once

#include "engine/render/DrawContext.h"

#include <vector>

namespace engine {

// A draw context that keeps what is drawn into it instead of drawing it: the
// triangles of the first texture drawn, so a graphic can serve as a mask's shape.
class GeometryRecorder final : public DrawContext
{
public:
    void Clear();
    const Texture* RecordedTexture() const { return m_texture; }
    const std::vector<DrawVertex>& Vertices() const { return m_vertices; }
    const std::vector<std::uint16_t>& Indices() const { return m_indices; }
    bool Empty() const { return m_indices.empty(); }
    // Draws what was recorded into another context.
    void Replay(DrawContext& context, Shading shading = Shading::Plain) const;

    void Triangles(const Texture* texture, Shading shading, std::span<const DrawVertex> vertices,
                   std::span<const std::uint16_t> indices) override;
    void BeginMask(const Texture*, std::span<const DrawVertex>, std::span<const std::uint16_t>, bool) override
    {
    }
    void EndMask() override {}

private:
    const Texture* m_texture = nullptr;
    bool m_started = false;
    std::vector<DrawVertex> m_vertices;
    std::vector<std::uint16_t> m_indices;
};

} // namespace engine
