#pragma once

#include "foundation/content/MathExpression.h"

namespace morsel {

// A curve set with the scene: the ingredients' level curve, the experience spent inside
// each level (read from "Data/LevelCurve").
struct MathData
{
    morsel::MathExpression MathExpression;
};

} // namespace morsel
