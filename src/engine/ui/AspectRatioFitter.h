#pragma once

#include "engine/ui/LayoutControllerComponent.h"

namespace engine {

// Keeps its object at a width-to-height ratio: one side follows the other, or the
// object fits inside (or covers) its parent, centred.
class AspectRatioFitter : public LayoutControllerComponent
{
public:
    enum class Mode
    {
        None,
        WidthControlsHeight,
        HeightControlsWidth,
        FitInParent,
        EnvelopeParent,
    };

    Mode GetMode() const { return m_mode; }
    void SetMode(Mode mode);
    float AspectRatio() const { return m_ratio; }
    void SetAspectRatio(float ratio);

    void OnRectChanged() override { MarkDirty(); }

protected:
    void Apply() override;

private:
    Mode m_mode = Mode::None;
    float m_ratio = 1;
};

} // namespace engine
