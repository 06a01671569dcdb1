#include "engine/text/GlyphAtlas.h"

#include <algorithm>
#include <vector>

namespace engine {

namespace {
constexpr int kMargin = 1; // clear pixels between glyphs, so filtering never reads a neighbour
}

GlyphAtlas::GlyphAtlas(int width, int height, int maxHeight)
    : m_packer(width, height),
      m_texture(Texture::FromPixels(width, height, {},
                                    {.mipmaps = false, .premultiplied = true, .singleValue = true})),
      m_maxHeight(maxHeight)
{
}

std::optional<glm::ivec4> GlyphAtlas::Add(int width, int height, const std::uint8_t* values, int pitch)
{
    // Taller and taller until the glyph fits. The place found is not carried from one
    // turn to the next: clang-tidy 16's optional-access check does not always settle
    // on a loop that does.
    for (;;) {
        if (const auto corner = m_packer.Insert(width + 2 * kMargin, height + 2 * kMargin))
            return Upload(*corner + glm::ivec2(kMargin), width, height, values, pitch);
        if (m_packer.Height() * 2 > m_maxHeight)
            return std::nullopt;
        m_packer.SetHeight(m_packer.Height() * 2);
        m_texture->Resize(m_texture->Width(), m_packer.Height());
    }
}

glm::ivec4 GlyphAtlas::Upload(glm::ivec2 place, int width, int height, const std::uint8_t* values, int pitch)
{
    // Drawn as white premultiplied by the distance value, which the glyph shader reads as alpha.
    std::vector<std::uint8_t> rows(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y)
        std::copy_n(values + static_cast<std::ptrdiff_t>(y) * pitch, width,
                    rows.begin() + static_cast<std::ptrdiff_t>(y) * width);
    m_texture->Update(place.x, place.y, width, height, rows.data());
    return glm::ivec4(place, width, height);
}

} // namespace engine
