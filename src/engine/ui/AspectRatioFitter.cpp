/*
 * Sizes a rectangle from a width-to-height ratio, either from its own other side or from its
 * parent's size. The setters only mark the layout dirty when something changed; Apply does the
 * work.
 */
#include "engine/ui/AspectRatioFitter.h"

#include "engine/core/Object.h"
#include "engine/ui/LayoutUtility.h"

namespace engine {

void AspectRatioFitter::SetMode(Mode mode)
{
    if (mode == m_mode)
        return;
    m_mode = mode;
    MarkDirty();
}

void AspectRatioFitter::SetAspectRatio(float ratio)
{
    // Zero and negative ratios are ignored and the old one stays, since Apply divides by it.
    if (ratio <= 0 || ratio == m_ratio)
        return;
    m_ratio = ratio;
    MarkDirty();
}

void AspectRatioFitter::Apply()
{
    RectTransform& rect = Rect();
    switch (m_mode) {
    case Mode::None:
        break;
    case Mode::WidthControlsHeight:
        layout::SetSizeAlong(GetObject(), 1, rect.Size().x / m_ratio);
        break;
    case Mode::HeightControlsWidth:
        layout::SetSizeAlong(GetObject(), 0, rect.Size().y * m_ratio);
        break;
    case Mode::FitInParent:
    case Mode::EnvelopeParent: {
        const Object* parent = GetObject().Parent();
        const glm::vec2 parentSize = parent ? parent->Rect().Size() : glm::vec2(0);
        // Fitting keeps the side that is short of the ratio; enveloping the long one.
        const bool wide = parentSize.y * m_ratio < parentSize.x;
        glm::vec2 size = parentSize;
        // For a parent of 200 by 100 and a ratio of 1, wide is true: fitting gives 100 by 100,
        // enveloping 200 by 200.
        if (wide == (m_mode == Mode::FitInParent))
            size.x = parentSize.y * m_ratio;
        else
            size.y = parentSize.x / m_ratio;
        rect.SetAnchors({0, 0}, {1, 1});
        rect.SetAnchoredPosition({0, 0});
        // With the anchors on the parent's corners, the delta is the difference from its size.
        rect.SetSizeDelta(size - parentSize);
        break;
    }
    }
}

} // namespace engine
