#pragma once

#include "engine/render/Sprite.h"
#include "engine/text/Font.h"
#include "engine/text/RichText.h"
#include "engine/text/TextStyle.h"

#include <glm/glm.hpp>
#include <memory>
#include <span>
#include <vector>

namespace engine {

// A character set in its box: positions relative to the box's bottom left, y up.
struct PlacedGlyph
{
    glm::vec2 min{0}, max{0};         // the picture's quad
    glm::vec2 cellMin{0}, cellMax{0}; // the character's cell, for pointer lookups
    int character = 0;                // index in the rich text
    bool visible = false;
};

// Sets a rich text in a box: wrapping at spaces (inside a word only when it is
// longer than a line), alignment, line spacing and, if asked, the largest size
// between the style's bounds that fits.
class TextLayout
{
public:
    void Build(const RichText& text, Font& font, const TextStyle& style, glm::vec2 box,
               std::span<const std::shared_ptr<Sprite>> sprites);

    const std::vector<PlacedGlyph>& Glyphs() const { return m_glyphs; }
    float FontSize() const { return m_fontSize; }
    // Width of the widest line and height of all lines.
    glm::vec2 Extent() const { return m_extent; }
    int LineCount() const { return static_cast<int>(m_lines.size()); }
    bool Fits() const { return m_fits; }

private:
    struct Item
    {
        int character;
        float advance;
        bool space;
        bool newline;
    };
    struct Line
    {
        std::size_t begin, end; // items
        float width;
    };

    void Measure(const RichText& text, Font& font, const TextStyle& style, float size,
                 std::span<const std::shared_ptr<Sprite>> sprites);
    void BreakLines(const TextStyle& style, float width);
    bool Fit(const RichText& text, Font& font, const TextStyle& style, float size, glm::vec2 box,
             std::span<const std::shared_ptr<Sprite>> sprites);
    void Place(const RichText& text, Font& font, const TextStyle& style, glm::vec2 box,
               std::span<const std::shared_ptr<Sprite>> sprites);

    std::vector<Item> m_items;
    std::vector<Line> m_lines;
    std::vector<PlacedGlyph> m_glyphs;
    float m_fontSize = 0;
    glm::vec2 m_extent{0};
    bool m_fits = true;
    bool m_brokeWord = false;
};

// The height of an inline sprite and its drop below the baseline, in ems.
inline constexpr float kInlineSpriteHeight = 1.0f;
inline constexpr float kInlineSpriteDrop = 0.15f;
// The room after an inline picture, wide enough that an outlined number beside it stays apart,
// and a smaller room before it, so that an outlined sign such as "+" does not touch it.
inline constexpr float kInlineSpriteGap = 0.14f;
inline constexpr float kInlineSpriteLead = 0.06f;
// Extra advance of a bold glyph, in base pixels.
inline constexpr float kBoldAdvance = 2.0f;

} // namespace engine
