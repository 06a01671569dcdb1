#pragma once

#include "engine/ui/Alignment.h"
#include "engine/ui/LayoutControllerComponent.h"
#include "engine/ui/LayoutSource.h"

#include <vector>

namespace engine {

// Base of the groups that place their children. Inactive children and those that
// ignore layout are left out. A group re-lays out when its children or its rectangle
// change, and tells the groups around it that its own sizes may have changed.
class LayoutGroup : public LayoutControllerComponent, public LayoutSource
{
public:
    const Padding& GetPadding() const { return m_padding; }
    void SetPadding(Padding padding);
    Alignment ChildAlignment() const { return m_childAlignment; }
    void SetChildAlignment(Alignment alignment);

    void OnEnable() override;
    void OnDisable() override;
    void OnRectChanged() override;
    void OnChildrenChanged() override;
    // A child placed by the group and moved since (a reset after adding it, say) goes back.
    void OnChildMoved() override;

protected:
    // The children that take part, gathered anew at each call into one reused list.
    const std::vector<Object*>& Children() const;
    // Where content needing `required` (padding excluded) starts on an axis, measured
    // from the left or the top edge, following the child alignment.
    float StartOffset(int axis, float required) const;
    // A setting changed: lay out again, and so may the groups around.
    void SettingChanged();

private:
    Padding m_padding;
    Alignment m_childAlignment = Alignment::UpperLeft;
    mutable std::vector<Object*> m_children;
};

} // namespace engine
