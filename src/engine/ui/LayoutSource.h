#pragma once

namespace engine {

// Implemented by components that tell layout how big their object would like to be
// (layout groups, layout elements, texts, images). Axis 0 is horizontal, 1 vertical.
// A negative value has no say; among the sources that have one, the highest priority
// wins, and equal priorities take the largest value.
class LayoutSource
{
public:
    virtual ~LayoutSource() = default;
    virtual float MinSize(int axis) const = 0;
    virtual float PreferredSize(int axis) const = 0;
    virtual float FlexibleSize(int axis) const = 0;
    virtual int LayoutPriority() const { return 0; }
};

} // namespace engine
