/*
 * Measures and places children in a row or a column. ChildSizes() gives each child's sizes under
 * the current settings, and Totals() combines them: summed along the group's direction, the
 * largest taken across it. Enclosing groups read these totals through the size getters, while
 * Apply() uses the same child sizes to place, so measuring and placing agree.
 */
#include "engine/ui/LinearLayoutGroup.h"

#include "engine/core/Object.h"

#include <algorithm>

namespace engine {

void LinearLayoutGroup::SetSpacing(float spacing)
{
    if (spacing == m_spacing)
        return;
    m_spacing = spacing;
    SettingChanged();
}

void LinearLayoutGroup::SetControlsChildSize(int axis, bool controls)
{
    if (controls == m_controlSize[axis])
        return;
    m_controlSize[axis] = controls;
    SettingChanged();
}

void LinearLayoutGroup::SetForcesExpand(int axis, bool expand)
{
    if (expand == m_forceExpand[axis])
        return;
    m_forceExpand[axis] = expand;
    SettingChanged();
}

LayoutSizes LinearLayoutGroup::ChildSizes(const Object& child, int axis) const
{
    LayoutSizes sizes;
    if (m_controlSize[axis]) {
        sizes = layout::SizesOf(child, axis);
    } else {
        // A child whose size the group does not control counts with its present size as both min
        // and preferred, so its slot is never squeezed below that size.
        const float size = child.Rect().Size()[axis];
        sizes = {size, size, 0};
    }
    // Expanding raises flexibility to at least 1 and keeps larger values: children with 0 and 3
    // share the space 1 to 3.
    if (m_forceExpand[axis])
        sizes.flexible = std::max(sizes.flexible, 1.0f);
    return sizes;
}

LayoutSizes LinearLayoutGroup::Totals(int axis, const std::vector<Object*>& children) const
{
    const float padding = GetPadding().Along(axis);
    LayoutSizes total{padding, padding, 0};
    for (const Object* child : children) {
        const LayoutSizes sizes = ChildSizes(*child, axis);
        if (IsAcross(axis)) {
            total.min = std::max(total.min, sizes.min + padding);
            total.preferred = std::max(total.preferred, sizes.preferred + padding);
            total.flexible = std::max(total.flexible, sizes.flexible);
        } else {
            total.min += sizes.min + m_spacing;
            total.preferred += sizes.preferred + m_spacing;
            total.flexible += sizes.flexible;
        }
    }
    // The loop adds spacing after every child, so one is taken back: three children 5 apart need
    // 10, not 15.
    if (!IsAcross(axis) && !children.empty()) {
        total.min -= m_spacing;
        total.preferred -= m_spacing;
    }
    total.preferred = std::max(total.preferred, total.min);
    return total;
}

void LinearLayoutGroup::Apply()
{
    const std::vector<Object*>& children = Children();
    // Width goes first, in columns as well as rows, because a text's height depends on the width
    // it has been given.
    for (int axis = 0; axis < 2; ++axis) {
        if (IsAcross(axis))
            PlaceAcross(axis, children);
        else
            PlaceAlong(axis, children);
    }
}

void LinearLayoutGroup::PlaceAlong(int axis, const std::vector<Object*>& children)
{
    const float size = Rect().Size()[axis];
    const LayoutSizes total = Totals(axis, children);
    float position = GetPadding().Start(axis);
    float flexibleShare = 0; // space given per unit of flexibility
    float minToPreferred = 1;
    const float surplus = size - total.preferred;
    if (surplus > 0) {
        // With nothing flexible the children move as one block by the alignment. StartOffset()
        // adds the padding itself, so it is taken off here.
        if (total.flexible == 0)
            position = StartOffset(axis, total.preferred - GetPadding().Along(axis));
        else
            flexibleShare = surplus / total.flexible;
    } else if (total.min != total.preferred) {
        // Below the preferred total each child shrinks by the same fraction of its range: size 150
        // between min 100 and preferred 200 gives 0.5. Below the min total the clamp holds
        // children at min, and they run past the end. The test above avoids dividing by zero.
        minToPreferred = std::clamp((size - total.min) / (total.preferred - total.min), 0.0f, 1.0f);
    }
    const float alignment = AlignmentFraction(ChildAlignment(), axis);
    for (Object* child : children) {
        const LayoutSizes sizes = ChildSizes(*child, axis);
        const float slot =
            sizes.min + (sizes.preferred - sizes.min) * minToPreferred + sizes.flexible * flexibleShare;
        if (m_controlSize[axis]) {
            layout::PlaceChild(*child, axis, position, slot);
        } else {
            // The child keeps its own size and is aligned inside its slot: 40 in a slot of 100 at
            // 0.5 starts 30 in.
            const float own = child->Rect().Size()[axis];
            layout::PlaceChild(*child, axis, position + (slot - own) * alignment, own);
        }
        position += slot + m_spacing;
    }
}

void LinearLayoutGroup::PlaceAcross(int axis, const std::vector<Object*>& children)
{
    const float size = Rect().Size()[axis];
    const float inner = size - GetPadding().Along(axis);
    const float alignment = AlignmentFraction(ChildAlignment(), axis);
    for (Object* child : children) {
        const LayoutSizes sizes = ChildSizes(*child, axis);
        // A flexible child may fill the inner space, and others stop at their preferred size. Min
        // wins over both: min 120 in an inner space of 100 stays 120, and StartOffset() then
        // spreads the overflow by the alignment.
        const float most = sizes.flexible > 0 ? size : sizes.preferred;
        const float required = std::max(sizes.min, std::min(inner, most));
        const float start = StartOffset(axis, required);
        if (m_controlSize[axis]) {
            layout::PlaceChild(*child, axis, start, required);
        } else {
            const float own = child->Rect().Size()[axis];
            layout::PlaceChild(*child, axis, start + (required - own) * alignment, own);
        }
    }
}

} // namespace engine
