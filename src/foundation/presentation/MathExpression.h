#pragma once

#include "foundation/utils/MinMax.h"

#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace morsel {

// One point of a curve: its value at an integer x.
struct MathFixedValue
{
    std::int32_t X = 0;
    float Value = 0;
};

// A curve given by a formula in x, authored with the game. The game reads only its table
// of values precomputed when the curve was authored (PrecomputedValues, in increasing X);
// the other fields describe how that table was made: for each integer x of the range, the
// fixed value at x if there is one, else the formula rounded half to even to a multiple of
// the rounding step (when positive), then clamped.
struct MathExpression
{
    std::string Expression = "x+2";
    float RoundingStep = 0;
    MinMaxFloat Clamp{std::numeric_limits<float>::lowest(), std::numeric_limits<float>::max()};
    std::vector<MathFixedValue> FixedValues;
    bool Precompute = true;
    MinMaxInt PrecomputeRange{0, 100};
    std::vector<MathFixedValue> PrecomputedValues;
    // The authoring evaluator's cache of formula values.
    std::map<std::int32_t, float> AlreadyComputed;

    // The curve stored as a JSON object whose keys are the field names; a missing key keeps
    // its default. None when the text is not such an object.
    static std::optional<MathExpression> FromJson(std::string_view json);
};

} // namespace morsel
