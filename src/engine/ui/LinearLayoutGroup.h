#pragma once

#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutUtility.h"

namespace engine {

// Places the children one after another along one axis, with spacing between them.
// Along each axis it may drive the children's sizes (from their min, preferred and
// flexible sizes) and make them expand into the space left.
class LinearLayoutGroup : public LayoutGroup
{
public:
    float Spacing() const { return m_spacing; }
    void SetSpacing(float spacing);
    // Whether the group sets the children's width (axis 0) or height (axis 1).
    bool ControlsChildSize(int axis) const { return m_controlSize[axis]; }
    void SetControlsChildSize(int axis, bool controls);
    // Whether the children share the space left along the axis, as if flexible.
    bool ForcesExpand(int axis) const { return m_forceExpand[axis]; }
    void SetForcesExpand(int axis, bool expand);

    float MinSize(int axis) const override { return Totals(axis, Children()).min; }
    float PreferredSize(int axis) const override { return Totals(axis, Children()).preferred; }
    float FlexibleSize(int axis) const override { return Totals(axis, Children()).flexible; }

protected:
    explicit LinearLayoutGroup(bool vertical) : m_vertical(vertical) {}
    void Apply() override;

private:
    bool IsAcross(int axis) const { return m_vertical != (axis == 1); }
    LayoutSizes ChildSizes(const Object& child, int axis) const;
    LayoutSizes Totals(int axis, const std::vector<Object*>& children) const;
    void PlaceAlong(int axis, const std::vector<Object*>& children);
    void PlaceAcross(int axis, const std::vector<Object*>& children);

    bool m_vertical;
    float m_spacing = 0;
    bool m_controlSize[2] = {true, true};
    bool m_forceExpand[2] = {true, true};
};

} // namespace engine
