#pragma once

#include "engine/core/Component.h"

#include <glm/glm.hpp>

namespace engine {

// Clips the object's children to the shape of the graphic on the same object
// (where its picture's alpha is above one half), or, inverted, to everything
// outside that shape: a hole in what the children draw.
class Mask : public Component
{
public:
    bool IsInverted() const { return m_inverted; }
    void SetInverted(bool inverted) { m_inverted = inverted; }
    // Whether the mask's own graphic is drawn too, or only shapes its children.
    bool ShowsMaskGraphic() const { return m_showGraphic; }
    void SetShowMaskGraphic(bool show) { m_showGraphic = show; }

    // Whether what the mask holds can be seen at a screen point, for pointer hits.
    bool IsVisibleAt(glm::vec2 screenPoint) const;

private:
    bool m_inverted = false;
    bool m_showGraphic = true;
};

} // namespace engine
