/*
 * Holds the last positions given to Show and, when drawn, turns them into upright bands across the
 * full height of the rectangle.
 */
#include "engine/ui/InputFieldCaret.h"

#include "engine/core/Object.h"
#include "engine/render/DrawContext.h"

namespace engine {

void InputFieldCaret::Show(float caret, bool caretVisible, float selectionFrom, float selectionTo)
{
    m_caret = caret;
    m_caretVisible = caretVisible;
    m_selectionFrom = selectionFrom;
    m_selectionTo = selectionTo;
}

void InputFieldCaret::Draw(DrawContext& context, float alpha)
{
    // Drawn before the caret so the caret lies on top. Equal ends, as with no selection, draw
    // nothing.
    if (m_selectionTo > m_selectionFrom)
        Band(context, m_selectionFrom, m_selectionTo, m_selectionColor * glm::vec4(1, 1, 1, alpha));
    // Centred on its position: a width of 3 at 10 covers 8.5 to 11.5.
    if (m_caretVisible)
        Band(context, m_caret - m_caretWidth / 2, m_caret + m_caretWidth / 2,
             Color() * glm::vec4(1, 1, 1, alpha));
}

void InputFieldCaret::Band(DrawContext& context, float from, float to, glm::vec4 color) const
{
    // The type is qualified because the member function Rect hides its name here.
    const engine::Rect rect = Rect().LocalRect();
    const glm::vec2 local[4] = {{rect.x + from, rect.y},
                                {rect.x + from, rect.y + rect.height},
                                {rect.x + to, rect.y + rect.height},
                                {rect.x + to, rect.y}};
    DrawVertex corners[4];
    // Transforming the corners one by one lets the band follow the object's rotation and scale.
    for (int i = 0; i < 4; ++i)
        corners[i] = {glm::vec2(Rect().TransformPoint({local[i], 0})), {0, 0}, color};
    context.Quad(nullptr, Shading::Plain, corners);
}

} // namespace engine
