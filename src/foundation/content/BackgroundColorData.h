#pragma once

#include "foundation/content/ColorTuple.h"

#include <cstdint>

namespace morsel {

// The background colours by time of day, set with the scene: the local hours at which
// morning, afternoon and evening begin; night is from midnight to morning.
struct BackgroundColorData
{
    ColorTuple MorningColor;
    ColorTuple AfternoonColor;
    ColorTuple EveningColor;
    ColorTuple NightColor;
    std::int32_t MorningTime = 6;
    std::int32_t AfternoonTime = 12;
    std::int32_t EveningTime = 18;
};

} // namespace morsel
