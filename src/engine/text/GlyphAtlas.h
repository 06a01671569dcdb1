#pragma once

#include "engine/render/RectPacker.h"
#include "engine/render/Texture.h"

#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <optional>

namespace engine {

// One texture holding distance-field glyphs, made taller when it fills up. The
// texture stays the same object, so laid-out texts keep pointing at it; their
// texture coordinates are worked out from pixel places at each draw.
class GlyphAtlas
{
public:
    // Large enough at first for the letters of several languages, so it seldom grows:
    // a growth in the middle of a frame leaves texts drawn earlier in that frame with
    // stale coordinates until the next.
    explicit GlyphAtlas(int width = 1024, int height = 1024, int maxHeight = 4096);

    // Places a single-channel picture; its pixel rectangle (x, y from the top,
    // width, height), or none when the atlas cannot grow any more.
    std::optional<glm::ivec4> Add(int width, int height, const std::uint8_t* values, int pitch);
    const std::shared_ptr<Texture>& GetTexture() const { return m_texture; }

private:
    // Writes a glyph's values at its place; returns its pixel rectangle.
    glm::ivec4 Upload(glm::ivec2 place, int width, int height, const std::uint8_t* values, int pitch);

    RectPacker m_packer;
    std::shared_ptr<Texture> m_texture;
    int m_maxHeight;
};

} // namespace engine
