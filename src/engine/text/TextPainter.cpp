/*
 * Runs the string through parsing, layout and drawing in literal mode, so tags show as written and
 * the sprite list can stay empty.
 */
#include "engine/text/TextPainter.h"

namespace engine {

void TextPainter::Draw(DrawContext& context, Font& font, std::string_view text, const Rect& screenRect,
                       const TextStyle& style, glm::vec4 color)
{
    m_text.Parse(text, true);
    m_layout.Build(m_text, font, style, screenRect.Size(), {});
    TextPaint paint;
    paint.origin = screenRect.Min();
    paint.color = color;
    paint.bold = style.bold;
    m_mesh.Draw(context, m_layout, m_text, font, {}, paint);
}

} // namespace engine
