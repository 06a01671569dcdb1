/*
 * Turns changes of settings, children and rectangle into queued layouts. Those that can alter the
 * group's own sizes go through layout::MarkLayoutDirty(), which reaches enclosing groups too. A
 * new rectangle or a moved child queues this group alone.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/Object.h"
#include "engine/ui/LayoutUtility.h"

namespace engine {

void LayoutGroup::SetPadding(Padding padding)
{
    if (padding == m_padding)
        return;
    m_padding = padding;
    SettingChanged();
}

void LayoutGroup::SetChildAlignment(Alignment alignment)
{
    if (alignment == m_childAlignment)
        return;
    m_childAlignment = alignment;
    SettingChanged();
}

void LayoutGroup::OnEnable()
{
    layout::MarkLayoutDirty(GetObject());
}

void LayoutGroup::OnDisable()
{
    layout::MarkLayoutDirty(GetObject());
}

void LayoutGroup::OnRectChanged()
{
    MarkDirty();
}

void LayoutGroup::OnChildrenChanged()
{
    // MarkLayoutDirty() does not look at IsApplying(), so the check is made here.
    if (!IsApplying())
        layout::MarkLayoutDirty(GetObject());
}

void LayoutGroup::OnChildMoved()
{
    MarkDirty();
}

void LayoutGroup::SettingChanged()
{
    layout::MarkLayoutDirty(GetObject());
}

const std::vector<Object*>& LayoutGroup::Children() const
{
    layout::CollectChildren(GetObject(), m_children);
    return m_children;
}

float LayoutGroup::StartOffset(int axis, float required) const
{
    const float available = Rect().Size()[axis];
    // In a width of 100 with 10 padding on each side, content of 40 leaves 40; a fraction of 0.5
    // starts it at 10 + 20 = 30.
    const float surplus = available - (required + m_padding.Along(axis));
    return m_padding.Start(axis) + surplus * AlignmentFraction(m_childAlignment, axis);
}

} // namespace engine
