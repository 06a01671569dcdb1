#pragma once

#include "engine/ui/LayoutControllerComponent.h"

namespace engine {

// Sizes its own object to the min or preferred size of what is on it (a group, a
// text), on either axis, keeping the anchors. A text is followed at the end of the
// frame in which it changed; for a horizontal fit, switch its wrapping off.
class ContentSizeFitter : public LayoutControllerComponent
{
public:
    enum class Fit
    {
        Unconstrained,
        MinSize,
        PreferredSize,
    };

    Fit HorizontalFit() const { return m_fit[0]; }
    void SetHorizontalFit(Fit fit) { SetFit(0, fit); }
    Fit VerticalFit() const { return m_fit[1]; }
    void SetVerticalFit(Fit fit) { SetFit(1, fit); }

    void OnRectChanged() override { MarkDirty(); }
    void OnChildrenChanged() override { MarkDirty(); }

protected:
    void Apply() override;

private:
    void SetFit(int axis, Fit fit);

    Fit m_fit[2] = {Fit::Unconstrained, Fit::Unconstrained};
};

} // namespace engine
