#include "engine/ui/ContentSizeFitter.h"

#include "engine/core/Object.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutUtility.h"

#include <cmath>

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
    for (int axis = 0; axis < 2; ++axis) {
        if (m_fit[axis] == Fit::Unconstrained)
            continue;
        const LayoutSizes sizes = layout::SizesOf(GetObject(), axis);
        layout::SetSizeAlong(GetObject(), axis, m_fit[axis] == Fit::MinSize ? sizes.min : sizes.preferred);
    }
}

void ContentSizeFitter::OnLateUpdate()
{
    // A text does not tell layout when it changes: compare what it asks for now.
    if (!GetObject().GetComponent<Label>())
        return;
    for (int axis = 0; axis < 2; ++axis) {
        if (m_fit[axis] == Fit::Unconstrained)
            continue;
        const LayoutSizes sizes = layout::SizesOf(GetObject(), axis);
        const float wanted = m_fit[axis] == Fit::MinSize ? sizes.min : sizes.preferred;
        if (std::abs(wanted - Rect().Size()[axis]) > 1e-3f)
            MarkDirty();
    }
}

} // namespace engine
