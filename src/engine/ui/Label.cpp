/*
 * Parses a text, lays it out on demand and draws it through a mesh. Setters that can move
 * characters go through Changed, which marks the layout stale and tells the surrounding layout;
 * the actual work waits for EnsureLayout, called by the drawing, measuring and link queries.
 * Glyphs point back into the parsed characters by index, so the parse and the layout must stay in
 * step.
 */
#include "engine/ui/Label.h"

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/text/FontLibrary.h"
#include "engine/ui/LayoutUtility.h"

namespace engine {

void Label::Changed()
{
    m_layoutDirty = true;
    // Before creation only the flag is set, and the first use builds the layout.
    if (IsCreated())
        layout::MarkLayoutDirty(GetObject());
}

void Label::SetText(std::string text)
{
    if (text == m_text)
        return;
    m_text = std::move(text);
    // The second argument asks for literal text, hence the negation; SetRichText must parse again
    // for the same reason.
    m_parsed.Parse(m_text, !m_rich);
    Changed();
}

void Label::SetRichText(bool rich)
{
    if (rich == m_rich)
        return;
    m_rich = rich;
    m_parsed.Parse(m_text, !m_rich);
    Changed();
}

std::shared_ptr<Font> Label::GetFont() const
{
    if (m_font)
        return m_font;
    Scene* scene = Scene::Current();
    return scene ? scene->System<FontLibrary>().Default() : nullptr;
}

void Label::SetFont(std::shared_ptr<Font> font)
{
    m_font = std::move(font);
    Changed();
}

void Label::SetStyle(const TextStyle& style)
{
    m_style = style;
    Changed();
}

void Label::SetFontSize(float size)
{
    if (size == m_style.fontSize)
        return;
    m_style.fontSize = size;
    Changed();
}

void Label::SetAutoSize(bool enabled, float minSize, float maxSize)
{
    m_style.autoSize = enabled;
    m_style.minSize = minSize;
    // Keeps the range ordered: a minimum of 20 with a maximum of 10 becomes 20 to 20.
    m_style.maxSize = std::max(minSize, maxSize);
    Changed();
}

void Label::SetAlignment(HorizontalAlignment horizontal, VerticalAlignment vertical)
{
    m_style.horizontal = horizontal;
    m_style.vertical = vertical;
    Changed();
}

void Label::SetLineSpacing(float spacing)
{
    m_style.lineSpacing = spacing;
    Changed();
}

void Label::SetWrapping(bool wrap)
{
    m_style.wrap = wrap;
    Changed();
}

void Label::SetBold(bool bold)
{
    m_style.bold = bold;
    Changed();
}

void Label::SetOutline(glm::vec4 color, float width)
{
    // No Changed here: the outline is read when drawing and is not an input to the layout.
    m_outlineColor = color;
    m_outlineWidth = width;
}

void Label::SetSprites(std::vector<std::shared_ptr<Sprite>> sprites)
{
    m_sprites = std::move(sprites);
    Changed();
}

char32_t Label::CharacterAt(int index) const
{
    const auto& characters = m_parsed.Characters();
    // The sign is tested before the cast, which would turn a negative index into a huge one.
    return index >= 0 && static_cast<std::size_t>(index) < characters.size()
               ? characters[static_cast<std::size_t>(index)].code
               : 0;
}

bool Label::EnsureLayout()
{
    // The font found is stored, so callers may dereference m_font once this returns true. While
    // there is none, each call tries again.
    if (!m_font)
        m_font = GetFont();
    if (!m_font)
        return false;
    const glm::vec2 size = Rect().Size();
    // The size is compared as well as the flag, so a resize is caught even without a notice.
    if (m_layoutDirty || size != m_laidOutSize) {
        m_layout.Build(m_parsed, *m_font, m_style, size, m_sprites);
        m_laidOutSize = size;
        m_layoutDirty = false;
    }
    return true;
}

float Label::ShownFontSize()
{
    return EnsureLayout() ? m_layout.FontSize() : m_style.fontSize;
}

glm::vec2 Label::PreferredSize()
{
    return EnsureLayout() ? m_layout.Extent() : glm::vec2(0);
}

glm::vec2 Label::NaturalSize()
{
    if (!EnsureLayout())
        return glm::vec2(0);
    if (m_style.wrap)
        return m_layout.Extent();
    // Measured in the room the current layout had, a text sized by its own request would stay
    // as small as it once had to shrink.
    TextStyle natural = m_style;
    // Auto-size is replaced by a fixed size at its maximum, since fitting to the unbounded room
    // below would have no meaning.
    if (natural.autoSize) {
        natural.fontSize = natural.maxSize;
        natural.autoSize = false;
    }
    constexpr float kUnbounded = 1e6f;
    // Built into a second layout so that the one used for drawing is left as it is.
    m_naturalLayout.Build(m_parsed, *m_font, natural, {kUnbounded, kUnbounded}, m_sprites);
    return m_naturalLayout.Extent();
}

std::optional<std::string> Label::LinkAt(glm::vec2 screenPoint)
{
    if (m_parsed.Links().empty() || !EnsureLayout())
        return std::nullopt;
    // Brings the point into the frame of the glyph cells, measured from the rectangle's minimum
    // corner.
    const glm::vec2 local =
        glm::vec2(Rect().InverseTransformPoint({screenPoint, 0})) - Rect().LocalRect().Min();
    for (const PlacedGlyph& placed : m_layout.Glyphs()) {
        const int link = m_parsed.Characters()[static_cast<std::size_t>(placed.character)].link;
        // A negative link means the character has none. Cell edges count as inside, and on a
        // shared edge the earlier glyph wins.
        if (link >= 0 && local.x >= placed.cellMin.x && local.x <= placed.cellMax.x &&
            local.y >= placed.cellMin.y && local.y <= placed.cellMax.y)
            return m_parsed.Links()[static_cast<std::size_t>(link)];
    }
    return std::nullopt;
}

void Label::Draw(DrawContext& context, float alpha)
{
    // The cheap tests come first, so a hidden or empty label does not trigger a layout.
    if (m_visible == 0 || Color().a * alpha <= 0 || m_parsed.Characters().empty() || !EnsureLayout())
        return;
    TextPaint paint;
    paint.toWorld = Rect().LocalToWorld();
    paint.origin = Rect().LocalRect().Min();
    paint.color = Color();
    paint.alpha = alpha;
    paint.outlineColor = m_outlineColor;
    paint.outlineWidth = m_outlineWidth;
    paint.bold = m_style.bold;
    // Applied when painting, so revealing text step by step leaves the layout untouched and
    // characters do not shift.
    paint.visibleCharacters = m_visible;
    paint.time = Scene::Current()->Clock().realTime;
    m_mesh.Draw(context, m_layout, m_parsed, *m_font, m_sprites, paint);
}

} // namespace engine
