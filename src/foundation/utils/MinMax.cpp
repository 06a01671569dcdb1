/*
 * Draws a value between two bounds from the game's random stream on each call.
 */
#include "foundation/utils/MinMax.h"

#include "engine/core/Random.h"

namespace morsel {

std::int32_t MinMaxInt::Value() const
{
    return engine::Random::Game().Range(min, max);
}

float MinMaxFloat::Value() const
{
    return engine::Random::Game().Range(min, max);
}

} // namespace morsel
