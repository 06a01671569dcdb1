#pragma once

#include "engine/ui/Graphic.h"

namespace engine {

// Draws a text field's caret and the highlight behind its selection, over the text.
// Positions are from the left edge of its rectangle. Takes no pointer hits.
class InputFieldCaret : public Graphic
{
public:
    InputFieldCaret() { SetRaycastTarget(false); }

    glm::vec4 SelectionColor() const { return m_selectionColor; }
    void SetSelectionColor(glm::vec4 color) { m_selectionColor = color; }
    float CaretWidth() const { return m_caretWidth; }
    void SetCaretWidth(float width) { m_caretWidth = width; }

    void Show(float caret, bool caretVisible, float selectionFrom, float selectionTo);
    void Hide() { Show(0, false, 0, 0); }
    bool IsCaretVisible() const { return m_caretVisible; }

    void Draw(DrawContext& context, float alpha) override;

private:
    void Band(DrawContext& context, float from, float to, glm::vec4 color) const;

    glm::vec4 m_selectionColor{0.6f, 0.75f, 1.0f, 0.6f};
    float m_caretWidth = 3;
    float m_caret = 0;
    bool m_caretVisible = false;
    float m_selectionFrom = 0;
    float m_selectionTo = 0;
};

} // namespace engine
