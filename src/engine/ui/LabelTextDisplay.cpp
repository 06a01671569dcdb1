/*
 * Writes a field's text unformatted into the sibling Label and answers caret queries from its own
 * copy of the label's glyph layout. Both caret methods go through Glyphs(), which compares the
 * label's text, size and font size with those of the last build and lays out again only on a
 * difference. The copy lives in mutable members, so const queries can refresh it.
 */
#include "engine/ui/LabelTextDisplay.h"

#include "engine/core/Object.h"
#include "engine/ui/Label.h"

namespace engine {

Label* LabelTextDisplay::GetLabel() const
{
    return GetObject().GetComponent<Label>();
}

void LabelTextDisplay::ShowPlainText(std::string_view utf8)
{
    if (Label* label = GetLabel()) {
        label->SetRichText(false);
        label->SetText(std::string(utf8));
    }
}

const std::vector<PlacedGlyph>& LabelTextDisplay::Glyphs() const
{
    const Label* found = GetLabel();
    if (!found) {
        m_layout = TextLayout();
        return m_layout.Glyphs();
    }
    Label& label = *const_cast<Label*>(found);
    const glm::vec2 size = label.Rect().Size();
    if (label.Text() != m_laidOutText || size != m_laidOutSize || label.FontSize() != m_laidOutFontSize) {
        m_laidOutText = label.Text();
        m_laidOutSize = size;
        m_laidOutFontSize = label.FontSize();
        m_parsed.Parse(m_laidOutText, true);
        if (const std::shared_ptr<Font> font = label.GetFont())
            m_layout.Build(m_parsed, *font, label.Style(), size, label.Sprites());
        else
            m_layout = TextLayout();
    }
    return m_layout.Glyphs();
}

float LabelTextDisplay::CaretOffset(int index) const
{
    const std::vector<PlacedGlyph>& glyphs = Glyphs();
    for (const PlacedGlyph& glyph : glyphs)
        if (glyph.character == index)
            return glyph.cellMin.x;
    // An index without a glyph lands after the last one: for "abc", index 3 gives the right edge
    // of "c".
    if (!glyphs.empty())
        return glyphs.back().cellMax.x;
    const Label* label = GetLabel();
    if (!label)
        return 0;
    // With no glyphs, alignment alone places the caret: at 0, 100 or 200 in a label 200 wide.
    const float width = label->Rect().Size().x;
    switch (label->Style().horizontal) {
    case HorizontalAlignment::Left:
        return 0;
    case HorizontalAlignment::Center:
        return width / 2;
    case HorizontalAlignment::Right:
        return width;
    }
    return 0;
}

int LabelTextDisplay::CaretIndexAt(float offset) const
{
    const std::vector<PlacedGlyph>& glyphs = Glyphs();
    // The middle of a cell divides it: for a cell from 10 to 20, offset 14 gives that character,
    // while 15 moves on to the next glyph.
    for (const PlacedGlyph& glyph : glyphs)
        if (offset < (glyph.cellMin.x + glyph.cellMax.x) / 2)
            return glyph.character;
    return glyphs.empty() ? 0 : glyphs.back().character + 1;
}

} // namespace engine
