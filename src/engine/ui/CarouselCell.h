#pragma once

#include "engine/core/Component.h"

namespace engine {

// Base of the component on a carousel's cell template. A carousel copies the template
// for the items in view and reuses the copies as items come and go.
class CarouselCell : public Component
{
public:
    // The item shown, or -1 while the cell waits to be reused.
    int Index() const { return m_index; }
    // Called after each move with where the cell's centre lies across the carousel:
    // 0 and 1 at its two edges, 0.5 in the middle.
    virtual void OnPositionUpdated(float /*position*/) {}

private:
    friend class Carousel;
    int m_index = -1;
};

} // namespace engine
