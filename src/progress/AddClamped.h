#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace morsel {

// A stored amount plus a change, held at the limits of a 32-bit integer rather than wrapping
// round: a balance or a counter that has grown for years stays the largest it can be.
inline std::int32_t AddClamped(std::int32_t value, std::int64_t change)
{
    constexpr std::int64_t lowest = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t highest = std::numeric_limits<std::int32_t>::max();
    // Changes come from 32-bit amounts, so the sum itself fits.
    const std::int64_t sum = static_cast<std::int64_t>(value) + std::clamp(change, 2 * lowest, 2 * highest);
    return static_cast<std::int32_t>(std::clamp(sum, lowest, highest));
}

} // namespace morsel
