#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <span>

namespace engine {

class Texture;

// How a batch is shaded. The meaning of DrawVertex::params depends on it.
enum class Shading : std::uint8_t
{
    Plain,     // texture x colour
    Greyscale, // the same, without colour saturation
    Text,      // signed-distance glyphs; params = outline colour (rgb) and outline width (a)
    Shine,     // a light band sweeping over the picture; params.x = band position 0..1, .y = width,
               // .z = where the vertex lies along the sweep, 0..1
};

struct DrawVertex
{
    glm::vec2 position; // screen pixels, y up
    glm::vec2 uv;       // texture coordinates, v up
    glm::vec4 color;    // straight alpha, multiplied in by the renderer
    glm::vec4 params{0};
    float weight = 0; // Text: extra boldness, in distance-field units (0.1 is bold)
};

// What draws itself in interface order receives: a batching sink for triangles,
// with stencil masks that nest.
class DrawContext
{
public:
    virtual ~DrawContext() = default;

    // Triangles in the current mask; a null texture is plain white.
    virtual void Triangles(const Texture* texture, Shading shading, std::span<const DrawVertex> vertices,
                           std::span<const std::uint16_t> indices) = 0;
    // Four corners in order bottom left, top left, top right, bottom right.
    void Quad(const Texture* texture, Shading shading, std::span<const DrawVertex, 4> corners)
    {
        static constexpr std::uint16_t kIndices[6] = {0, 1, 2, 2, 3, 0};
        Triangles(texture, shading, corners, kIndices);
    }

    // What is drawn until the matching EndMask shows only inside the mask's shape
    // (alpha above one half), or only outside it when inverted.
    virtual void BeginMask(const Texture* texture, std::span<const DrawVertex> vertices,
                           std::span<const std::uint16_t> indices, bool inverted) = 0;
    virtual void EndMask() = 0;
};

} // namespace engine
