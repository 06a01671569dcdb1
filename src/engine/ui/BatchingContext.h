#pragma once

#include "engine/render/DrawContext.h"

#include <cstddef>
#include <vector>

namespace engine {

// Stands between a canvas and the renderer and reorders what is drawn so that pictures of one
// texture and shading meet in one batch, where that changes nothing on screen: a draw moves
// ahead of others only past those it does not overlap. An interface alternating between two
// atlases (a frame, then the picture on it, cell after cell) draws in two batches, not one per
// cell. Draws are held until a mask begins or ends, or until Finish.
class BatchingContext final : public DrawContext
{
public:
    // Draws from now on go to this context, in batches.
    void Begin(DrawContext& target);
    // Sends what is held and lets go of the target.
    void Finish();

    void Triangles(const Texture* texture, Shading shading, std::span<const DrawVertex> vertices,
                   std::span<const std::uint16_t> indices) override;
    void BeginMask(const Texture* texture, std::span<const DrawVertex> vertices,
                   std::span<const std::uint16_t> indices, bool inverted) override;
    void EndMask() override;

private:
    struct Held
    {
        const Texture* texture = nullptr;
        Shading shading = Shading::Plain;
        glm::vec2 low{0};
        glm::vec2 high{0};
        std::size_t firstVertex = 0;
        std::size_t vertexCount = 0;
        std::size_t firstIndex = 0;
        std::size_t indexCount = 0;
        int layer = 0; // drawn after every layer below it
        int key = 0;   // its texture and shading, by first appearance
    };

    void Send();

    DrawContext* m_target = nullptr;
    // Kept for their capacity, so that a frame like the last takes nothing from the heap.
    std::vector<Held> m_held;
    std::vector<DrawVertex> m_vertices;
    std::vector<std::uint16_t> m_indices;
    std::vector<std::size_t> m_order;
};

} // namespace engine
