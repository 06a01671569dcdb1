#pragma once

#include "foundation/utils/MinMax.h"

#include <cstdint>
#include <limits>
#include <map>
#include <string>
#include <vector>

namespace morsel {

// One point of a curve: its value at X.
struct MathFixedValue
{
    std::int32_t X = 0;
    float Value = 0;
};

// A curve given by a formula in x, with the table of its values made when it is authored.
// The game reads only PrecomputedValues, in increasing X.
struct MathExpression
{
    std::string Expression = "x+2";
    // Values are rounded to a multiple of it when it is above 0.
    float RoundingStep = 0;
    MinMaxFloat Clamp{std::numeric_limits<float>::lowest(), std::numeric_limits<float>::max()};
    // Values that replace the formula's at their X.
    std::vector<MathFixedValue> FixedValues;
    bool Precompute = true;
    MinMaxInt PrecomputeRange{0, 100};
    std::vector<MathFixedValue> PrecomputedValues;
    std::map<std::int32_t, float> AlreadyComputed;
};

} // namespace morsel
