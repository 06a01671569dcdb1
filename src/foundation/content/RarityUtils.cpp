/*
 * Looks rarity names up in a small table, so a misspelt rarity in the content quietly becomes
 * COMMON.
 */
#include "foundation/content/RarityUtils.h"

#include "foundation/content/EnumText.h"

namespace morsel {
namespace {

constexpr std::array<EnumText<Rarity>, 3> kNames{{
    {"Common", Rarity::COMMON},
    {"Uncommon", Rarity::UNCOMMON},
    {"Rare", Rarity::RARE},
}};

} // namespace

Rarity RarityUtils::GetRarity(std::string_view text)
{
    return ParseEnum(kNames, text, Rarity::COMMON);
}

} // namespace morsel
