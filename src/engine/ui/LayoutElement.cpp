/*
 * Stores hand-set sizes and reports a change only when a value really differs, since each report
 * queues controllers on the object and on the groups around it.
 */
#include "engine/ui/LayoutElement.h"

#include "engine/core/Object.h"
#include "engine/ui/LayoutUtility.h"

namespace engine {

void LayoutElement::SetIgnoreLayout(bool ignore)
{
    if (ignore == m_ignoreLayout)
        return;
    m_ignoreLayout = ignore;
    Changed();
}

void LayoutElement::SetMinSizes(glm::vec2 sizes)
{
    if (sizes == m_min)
        return;
    m_min = sizes;
    Changed();
}

void LayoutElement::SetPreferredSizes(glm::vec2 sizes)
{
    if (sizes == m_preferred)
        return;
    m_preferred = sizes;
    Changed();
}

void LayoutElement::SetFlexibleSizes(glm::vec2 sizes)
{
    if (sizes == m_flexible)
        return;
    m_flexible = sizes;
    Changed();
}

void LayoutElement::SetLayoutPriority(int priority)
{
    if (priority == m_priority)
        return;
    m_priority = priority;
    Changed();
}

void LayoutElement::Changed()
{
    // Before creation a setter just stores its value; OnEnable() comes through here again.
    if (IsCreated())
        layout::MarkLayoutDirty(GetObject());
}

} // namespace engine
