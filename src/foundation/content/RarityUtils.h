#pragma once

#include <cstdint>
#include <string_view>

namespace morsel {

enum class Rarity : std::int32_t
{
    COMMON = 0,
    UNCOMMON = 1,
    RARE = 2,
};

class RarityUtils
{
public:
    RarityUtils() = delete;

    // "Common", "Uncommon", "Rare"; anything else is COMMON.
    static Rarity GetRarity(std::string_view text);
};

} // namespace morsel
