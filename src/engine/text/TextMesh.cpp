/*
 * Turns placed glyphs into draw calls. Draw first has the font prepare the pictures it needs, then
 * walks the layout, gathering glyph quads in shared buffers and drawing sprites one by one.
 * FlushGlyphs sends and empties the buffers before each sprite, when they are full and at the end,
 * which keeps the drawing in text order. The text, font and sprites must be those the layout was
 * built from.
 */
#include "engine/text/TextMesh.h"

#include <cmath>
#include <numbers>

namespace engine {

namespace {
// Four vertices per glyph make 32000, which 16-bit indices can still address.
constexpr std::size_t kMaxGlyphsPerCall = 8000;
}

void TextMesh::FlushGlyphs(DrawContext& context, const Texture* atlas)
{
    if (!m_vertices.empty())
        context.Triangles(atlas, Shading::Text, m_vertices, m_indices);
    m_vertices.clear();
    m_indices.clear();
}

void TextMesh::Draw(DrawContext& context, const TextLayout& layout, const RichText& text, Font& font,
                    std::span<const std::shared_ptr<Sprite>> sprites, const TextPaint& paint)
{
    // Fields first: one made now may grow the atlas, whose size the coordinates below need.
    for (const PlacedGlyph& placed : layout.Glyphs())
        if (const RichCharacter& character = text.Characters()[static_cast<std::size_t>(placed.character)];
            placed.visible && character.sprite < 0)
            font.GetPicturedGlyph(character.code);
    const Texture* atlas = font.AtlasTexture().get();
    const glm::vec2 atlasSize{static_cast<float>(atlas->Width()), static_cast<float>(atlas->Height())};
    const float size = layout.FontSize();
    const float scale = size / Font::kBaseSize;
    // Turns pixels at the text's size into base pixels, then into a share of the field's range. At
    // scale 0.5, an outline of 3 becomes 6 base pixels before the second division.
    const float outline =
        paint.outlineWidth > 0 ? std::min(0.45f, paint.outlineWidth / scale / (2 * Font::kSpread)) : 0;
    const auto corner = [&](glm::vec2 local) {
        return glm::vec2(paint.toWorld * glm::vec4(paint.origin + local, 0, 1));
    };

    m_vertices.clear();
    m_indices.clear();
    for (const PlacedGlyph& placed : layout.Glyphs()) {
        if (!placed.visible)
            continue;
        // Compares character indexes, not drawn glyphs, so newlines and spaces count too: 5 shows
        // characters 0 to 4.
        if (paint.visibleCharacters >= 0 && placed.character >= paint.visibleCharacters)
            continue;
        const RichCharacter& character = text.Characters()[static_cast<std::size_t>(placed.character)];
        glm::vec2 lift{0};
        // At size 40 the lift reaches 4.8 either way. It is added before toWorld, so it follows
        // the text's own up direction when the text is turned.
        if (character.wave)
            lift.y = kWaveHeight * size *
                     static_cast<float>(std::sin(paint.time * kWaveSpeed * 2 * std::numbers::pi +
                                                 placed.character * kWaveStep));
        const glm::vec2 min = placed.min + lift, max = placed.max + lift;
        const glm::vec2 corners[4] = {corner(min), corner({min.x, max.y}), corner(max),
                                      corner({max.x, min.y})};

        if (character.sprite >= 0) {
            FlushGlyphs(context, atlas);
            // The index needs no check here: Place marks a sprite visible only when it found it in
            // the list.
            const Sprite& sprite = *sprites[static_cast<std::size_t>(character.sprite)];
            const Rect uv = sprite.UV();
            // Sprites keep their own colours and take only the text's opacity.
            const glm::vec4 color{1, 1, 1, paint.color.a * paint.alpha};
            const DrawVertex quad[4] = {{corners[0], uv.Min(), color},
                                        {corners[1], {uv.x, uv.y + uv.height}, color},
                                        {corners[2], uv.Max(), color},
                                        {corners[3], {uv.x + uv.width, uv.y}, color}};
            context.Quad(sprite.texture.get(), Shading::Plain, quad);
            continue;
        }

        glm::vec4 color = character.colored ? character.color : paint.color;
        // A tag's colour replaces the text's, but the opacities multiply, so fading the text fades
        // tagged parts too: 0.5 and 0.5 give 0.25.
        if (character.colored)
            color.a *= paint.color.a;
        color.a *= paint.alpha;
        const glm::vec4 params{glm::vec3(paint.outlineColor), outline};
        const float weight = character.bold || paint.bold ? kBoldWeight : 0;
        const Glyph& glyph = font.GetPicturedGlyph(character.code);
        if (!glyph.visible)
            continue;
        // Atlas rows count from the top while v counts from the bottom. In an atlas 512 high, a
        // glyph 64 high at row 0 spans v 0.875 to 1.
        const glm::vec2 uvMin{glyph.atlasRect.x / atlasSize.x,
                              1 - (glyph.atlasRect.y + glyph.atlasRect.w) / atlasSize.y};
        const glm::vec2 uvMax{(glyph.atlasRect.x + glyph.atlasRect.z) / atlasSize.x,
                              1 - glyph.atlasRect.y / atlasSize.y};
        const auto base = static_cast<std::uint16_t>(m_vertices.size());
        m_vertices.push_back({corners[0], uvMin, color, params, weight});
        m_vertices.push_back({corners[1], {uvMin.x, uvMax.y}, color, params, weight});
        m_vertices.push_back({corners[2], uvMax, color, params, weight});
        m_vertices.push_back({corners[3], {uvMax.x, uvMin.y}, color, params, weight});
        for (std::uint16_t index : {0, 1, 2, 2, 3, 0})
            m_indices.push_back(static_cast<std::uint16_t>(base + index));
        // Checked after a whole quad, so no glyph is split between two calls.
        if (m_vertices.size() >= kMaxGlyphsPerCall * 4)
            FlushGlyphs(context, atlas);
    }
    FlushGlyphs(context, atlas);
}

} // namespace engine
