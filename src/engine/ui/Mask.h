#pragma once

#include "engine/core/Component.h"
#include "engine/core/Weak.h"

#include <glm/glm.hpp>

namespace engine {

class Graphic;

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

    // Takes the shape from another graphic, usually one the mask holds, drawn where
    // it is: a hole that moves and scales on its own over a darkened screen. While
    // that graphic is gone or inactive there is no shape: an inverted mask then
    // hides nothing, a plain one everything. Null goes back to the own graphic.
    Graphic* ShapeSource() const { return m_shapeSource.Get(); }
    void SetShapeSource(Graphic* graphic);
    bool HasShapeSource() const { return m_hasShapeSource; }

    // Whether what the mask holds can be seen at a screen point, for pointer hits.
    bool IsVisibleAt(glm::vec2 screenPoint) const;

private:
    // The graphic that gives the shape now, or null when there is none.
    const Graphic* Shape() const;

    bool m_inverted = false;
    bool m_showGraphic = true;
    bool m_hasShapeSource = false;
    Weak<Graphic> m_shapeSource;
};

} // namespace engine
