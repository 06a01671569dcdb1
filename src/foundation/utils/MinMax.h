#pragma once

#include <cstdint>

namespace morsel {

// An integer range whose draw excludes its maximum.
struct MinMaxInt
{
    std::int32_t min = 0;
    std::int32_t max = 0;

    MinMaxInt() = default;
    MinMaxInt(std::int32_t newMin, std::int32_t newMax) : min(newMin), max(newMax) {}

    // A draw from [min, max); min when the range is empty.
    std::int32_t Value() const;
};

// A float range whose draw includes both ends.
struct MinMaxFloat
{
    float min = 0;
    float max = 0;

    MinMaxFloat() = default;
    MinMaxFloat(float newMin, float newMax) : min(newMin), max(newMax) {}

    // A draw from [min, max].
    float Value() const;
};

} // namespace morsel
