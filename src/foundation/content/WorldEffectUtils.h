#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace morsel {

enum class WorldEffect : std::int32_t
{
    NONE = 0,
    OBSTACLE_RANDOM_3 = 1,
    EXPIRABLE_3 = 2,
};

class WorldEffectUtils
{
public:
    WorldEffectUtils() = delete;

    // "ObstacleRandom3", "Expirable3"; anything else is NONE.
    static WorldEffect GetEffect(std::string_view text);
    // The key of the effect's text; empty for NONE and unknown values.
    static std::string_view GetDescriptionKey(WorldEffect effect);
    // The effect's localized text; empty, and not looked up, when it has no key.
    static std::string GetDescription(WorldEffect effect);
};

} // namespace morsel
