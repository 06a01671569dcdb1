/*
 * Measures an object's min or preferred size and writes it back as its actual size.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/core/Object.h"
#include "engine/ui/LayoutUtility.h"

namespace engine {

void ContentSizeFitter::SetFit(int axis, Fit fit)
{
    if (fit == m_fit[axis])
        return;
    m_fit[axis] = fit;
    MarkDirty();
}

void ContentSizeFitter::Apply()
{
    // Width is applied before height is measured, so a height that depends on the width sees the
    // new one.
    for (int axis = 0; axis < 2; ++axis) {
        if (m_fit[axis] == Fit::Unconstrained)
            continue;
        const LayoutSizes sizes = layout::SizesOf(GetObject(), axis);
        layout::SetSizeAlong(GetObject(), axis, m_fit[axis] == Fit::MinSize ? sizes.min : sizes.preferred);
    }
}

} // namespace engine
