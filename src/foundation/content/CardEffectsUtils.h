#pragma once

#include "foundation/content/Localize.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace morsel {

enum class CardEffect : std::int32_t
{
    NONE = 0,
    INCREASE_CARD_DROP = 1,
    INCREASE_DIAMOND_DROP = 2,
    INCREASE_COIN_DROP = 3,
    REDUCE_HUNGER = 4,
    INCREASE_TURNS = 5,
    INCREASE_COOLDOWN = 6,
    REDUCE_OBSTACLES = 7,
};

class CardEffectsUtils
{
public:
    CardEffectsUtils() = delete;

    // The effect named by its parse string ("IncreaseTurns"); anything else is NONE.
    static CardEffect GetEffect(std::string_view text);

    // "CardEffect.<parse string>" with its arguments: the drop bonuses name their currency's
    // icon first and the value second, the others take the value alone; NONE and unknown
    // values give "CardEffect.None" with none.
    static LocalizedText GetDescriptionText(CardEffect effect, float value);
    static std::string GetDescription(CardEffect effect, float value);
};

} // namespace morsel
