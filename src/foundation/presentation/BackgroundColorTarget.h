#pragma once

#include "foundation/content/ColorTuple.h"

namespace morsel {

// A screen whose background follows the time of day: the home and in-level views.
class BackgroundColorTarget
{
public:
    virtual ~BackgroundColorTarget() = default;
    // Takes the pair, tweening to it when animated, else at once.
    virtual void UpdateBackgroundColor(ColorTuple color, bool animated) = 0;
};

} // namespace morsel
