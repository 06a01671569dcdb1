#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace morsel {

enum class CurrencyType : std::int32_t
{
    NONE = -1,
    COIN = 0,
    DIAMOND = 1,
    ENERGY = 2,
    CARD = 3,
};

class CurrencyTypeUtils
{
public:
    CurrencyTypeUtils() = delete;

    // "Coin", "Diamond", "Energy", "Card"; anything else is NONE.
    static CurrencyType GetCurrencyType(std::string_view text);
    // The inline icon tag of rich text, "<sprite=N>" with N the currency's value; empty for NONE.
    static std::string_view GetEmoji(CurrencyType type);
    // The picture of a currency reward: the small one below a threshold, the large one from it;
    // empty for cards and NONE.
    static std::string GetRewardId(CurrencyType type, float amount);
    // "+<icon><amount>", shown as it is; empty for NONE.
    static std::string GetRewardTitle(CurrencyType type, std::int32_t amount);
};

} // namespace morsel
