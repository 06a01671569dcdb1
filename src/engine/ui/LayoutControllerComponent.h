#pragma once

#include "engine/core/Component.h"
#include "engine/core/LayoutQueue.h"

namespace engine {

// Base of the components that place or size objects. Applying runs only while the
// component is live, and the notifications that applying causes on itself are
// ignored, so that a layout settles instead of queueing itself again.
class LayoutControllerComponent : public Component, public LayoutController
{
public:
    void ApplyLayout() final;

protected:
    virtual void Apply() = 0;
    // Queues this controller, unless it is not live or is applying now.
    void MarkDirty();
    bool IsApplying() const { return m_applying; }
    void OnEnable() override { MarkDirty(); }

private:
    bool m_applying = false;
};

} // namespace engine
