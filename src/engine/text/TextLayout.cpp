/*
 * Finds where the characters of a parsed text go in a box. Build picks a font size and Fit tries
 * it: Measure gives each character an advance, BreakLines groups them into lines, and Fit compares
 * the result with the box. Place then turns the lines into quads and cells. These steps share the
 * items, lines, size and extent, and each run overwrites the last, so Place must follow a Fit at
 * the final size.
 */
#include "engine/text/TextLayout.h"

namespace engine {

namespace {
// Keeps the region's proportions at a height of one em: a 64 by 32 region at size 40 is 80 wide. A
// missing sprite takes a square, so the text around it still leaves room.
float SpriteWidth(const Sprite* sprite, float size)
{
    if (!sprite || sprite->region.height <= 0)
        return size * kInlineSpriteHeight;
    return size * kInlineSpriteHeight * sprite->region.width / sprite->region.height;
}

const Sprite* SpriteAt(std::span<const std::shared_ptr<Sprite>> sprites, int index)
{
    return index >= 0 && static_cast<std::size_t>(index) < sprites.size()
               ? sprites[static_cast<std::size_t>(index)].get()
               : nullptr;
}
} // namespace

void TextLayout::Build(const RichText& text, Font& font, const TextStyle& style, glm::vec2 box,
                       std::span<const std::shared_ptr<Sprite>> sprites)
{
    float size = style.fontSize;
    if (style.autoSize) {
        size = style.maxSize;
        // The largest size is tried first, as the search below only closes in on it. Each step
        // halves the range: from 20 to 60, eight steps leave a gap of about 0.16. low holds a size
        // that fitted, or minSize when none did.
        if (!Fit(text, font, style, size, box, sprites)) {
            float low = style.minSize, high = style.maxSize;
            for (int step = 0; step < 8; ++step) {
                const float middle = (low + high) / 2;
                (Fit(text, font, style, middle, box, sprites) ? low : high) = middle;
            }
            size = low;
        }
    }
    // The last size tried may not be the chosen one, so the items and lines are made again for
    // Place.
    Fit(text, font, style, size, box, sprites);
    Place(text, font, style, box, sprites);
}

// Makes one item per character, newlines included, so item and character indexes match. Font
// metrics are in base pixels and need the scale; sprite widths are already at the text's size.
void TextLayout::Measure(const RichText& text, Font& font, const TextStyle& style, float size,
                         std::span<const std::shared_ptr<Sprite>> sprites)
{
    const float scale = size / Font::kBaseSize;
    m_items.clear();
    char32_t previous = 0;
    const auto& characters = text.Characters();
    for (std::size_t i = 0; i < characters.size(); ++i) {
        const RichCharacter& character = characters[i];
        Item item{static_cast<int>(i), 0, character.code == ' ', character.code == '\n'};
        if (character.sprite >= 0) {
            item.advance = SpriteWidth(SpriteAt(sprites, character.sprite), size) +
                           (kInlineSpriteLead + kInlineSpriteGap) * size;
        } else if (!item.newline) {
            item.advance =
                (font.GetGlyph(character.code).advance + font.Kerning(previous, character.code)) * scale;
            if (character.bold || style.bold)
                item.advance += kBoldAdvance * scale;
        }
        // A sprite resets the pair, so the character after it is not kerned against the one before
        // it.
        previous = character.sprite >= 0 ? 0 : character.code;
        m_items.push_back(item);
    }
}

// Cuts the items into lines as half-open ranges. Newlines and the space a line breaks at belong to
// no line. With advances of 10 and a width of 45, "ab cd" overflows at d: the first line closes at
// the space with width 20, and c is carried over, so x restarts at 10.
void TextLayout::BreakLines(const TextStyle& style, float width)
{
    m_lines.clear();
    m_brokeWord = false;
    std::size_t begin = 0;
    std::size_t lastSpace = SIZE_MAX;
    float x = 0;
    const auto close = [&](std::size_t end) {
        float lineWidth = 0, run = 0;
        for (std::size_t k = begin; k < end; ++k) {
            run += m_items[k].advance;
            if (!m_items[k].space)
                lineWidth = run; // trailing spaces take no room
        }
        m_lines.push_back({begin, end, lineWidth});
    };
    for (std::size_t k = 0; k < m_items.size(); ++k) {
        const Item& item = m_items[k];
        if (item.newline) {
            close(k);
            begin = k + 1;
            x = 0;
            lastSpace = SIZE_MAX;
            continue;
        }
        // Spaces may hang over the edge without causing a break. Requiring k > begin leaves at
        // least one item on each line, even when it is wider than the box. The small margin
        // absorbs rounding in the sums.
        if (style.wrap && !item.space && k > begin && x + item.advance > width + 0.01f) {
            if (lastSpace != SIZE_MAX && lastSpace >= begin) {
                close(lastSpace);
                begin = lastSpace + 1;
                x = 0;
                for (std::size_t j = begin; j < k; ++j)
                    x += m_items[j].advance;
            } else {
                close(k);
                begin = k;
                x = 0;
                // Makes Fit fail, so automatic sizing prefers a smaller size that keeps words
                // whole.
                m_brokeWord = true;
            }
            lastSpace = SIZE_MAX;
        }
        if (item.space)
            lastSpace = k;
        x += item.advance;
    }
    // Runs even for an empty text, so there is at least one line and the size() - 1 in Fit cannot
    // wrap round.
    close(m_items.size());
}

bool TextLayout::Fit(const RichText& text, Font& font, const TextStyle& style, float size, glm::vec2 box,
                     std::span<const std::shared_ptr<Sprite>> sprites)
{
    m_fontSize = size;
    Measure(text, font, style, size, sprites);
    BreakLines(style, box.x);
    const float scale = size / Font::kBaseSize;
    float widest = 0;
    for (const Line& line : m_lines)
        widest = std::max(widest, line.width);
    const float lineHeight = font.LineHeight() * scale * style.lineSpacing;
    // The first line takes ascender to descender; only further lines add the line height, so
    // lineSpacing has no effect on a single line.
    const float height = (font.Ascender() - font.Descender()) * scale + (m_lines.size() - 1) * lineHeight;
    m_extent = {widest, height};
    m_fits = height <= box.y + 0.5f && widest <= box.x + 0.5f && !m_brokeWord;
    return m_fits;
}

void TextLayout::Place(const RichText& text, Font& font, const TextStyle& style, glm::vec2 box,
                       std::span<const std::shared_ptr<Sprite>> sprites)
{
    const float size = m_fontSize;
    const float scale = size / Font::kBaseSize;
    const float ascender = font.Ascender() * scale;
    const float descender = font.Descender() * scale;
    const float lineHeight = font.LineHeight() * scale * style.lineSpacing;
    // Negative when the text is taller than the box: it then spills out below for Top, at both
    // ends for Middle and above for Bottom.
    const float room = box.y - m_extent.y;
    const float drop = style.vertical == VerticalAlignment::Top      ? 0
                       : style.vertical == VerticalAlignment::Middle ? room / 2
                                                                     : room;
    m_glyphs.clear();
    float baseline = box.y - drop - ascender;
    for (const Line& line : m_lines) {
        const float slack = box.x - line.width;
        float pen = style.horizontal == HorizontalAlignment::Left     ? 0
                    : style.horizontal == HorizontalAlignment::Center ? slack / 2
                                                                      : slack;
        for (std::size_t k = line.begin; k < line.end; ++k) {
            const Item& item = m_items[k];
            const RichCharacter& character = text.Characters()[static_cast<std::size_t>(item.character)];
            PlacedGlyph placed;
            placed.character = item.character;
            // Cells span the full advance and line, unlike the picture's quad, so neighbours on a
            // line touch without gaps.
            placed.cellMin = {pen, baseline + descender};
            placed.cellMax = {pen + item.advance, baseline + ascender};
            if (character.sprite >= 0) {
                const float width = SpriteWidth(SpriteAt(sprites, character.sprite), size);
                placed.min = {pen + kInlineSpriteLead * size, baseline - kInlineSpriteDrop * size};
                placed.max = placed.min + glm::vec2(width, kInlineSpriteHeight * size);
                placed.visible = SpriteAt(sprites, character.sprite) != nullptr;
            } else {
                const Glyph& glyph = font.GetGlyph(character.code);
                placed.min = glm::vec2(pen, baseline) + glyph.offset * scale;
                placed.max = placed.min + glyph.size * scale;
                placed.visible = glyph.visible;
            }
            m_glyphs.push_back(placed);
            pen += item.advance;
        }
        baseline -= lineHeight;
    }
}

} // namespace engine
