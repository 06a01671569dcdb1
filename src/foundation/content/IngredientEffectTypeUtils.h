#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace morsel {

enum class IngredientEffectType : std::int32_t
{
    NONE = 0,
    REPLACE = 1,
    REPLACEABLE = 2,
    REPLACE_ANY = 3,
    INDESTRUCTIBLE = 4,
    INCREASE_CARD_DROP = 5,
    INCREASE_DIAMOND_DROP = 6,
    INCREASE_COIN_DROP = 7,
    INCREASE_COOLDOWN = 8,
    INCREASE_COOLDOWN_ALL = 9,
    RESET_COOLDOWN = 10,
    RESET_COOLDOWN_ALL = 11,
    SATISFY_CLIENT = 12,
    EXTRA_REQUEST_COMPLETION = 13,
    CHANGE_REQUEST_ALL = 14,
    FREE_TURN = 15,
    REDUCE_HUNGER = 16,
    REMOVE_OBSTACLES = 17,
    OBSTACLE = 18,
    OBSTACLE_INFINITE = 19,
};

class IngredientEffectTypeUtils
{
public:
    IngredientEffectTypeUtils() = delete;

    // The effect named by its parse string ("ReplaceAny"); anything else is NONE.
    static IngredientEffectType GetEffect(std::string_view text);

    // "IngredientEffect.<parse string>", or "IngredientEffect.None" for NONE and unknown values.
    static std::string GetDescriptionKey(IngredientEffectType effect);
    static std::string GetDescription(IngredientEffectType effect);

    // "IngredientEffect.<parse string>.Short" for the effects that announce themselves in play,
    // "IngredientEffect.None" for every other value.
    static std::string GetShortDescriptionKey(IngredientEffectType effect);
    static std::string GetShortDescription(IngredientEffectType effect);
};

} // namespace morsel
