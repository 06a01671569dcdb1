/*
 * Maps currencies to and from the strings used for them by searching small constant tables. NONE
 * is in none of the tables, so it falls through to an empty string, and GetRewardTitle relies on
 * that to recognize a currency it cannot show.
 */
#include "foundation/content/CurrencyTypeUtils.h"

#include "foundation/content/EnumText.h"

#include <fmt/format.h>

namespace morsel {
namespace {

constexpr std::array<EnumText<CurrencyType>, 4> kNames{{
    {"Coin", CurrencyType::COIN},
    {"Diamond", CurrencyType::DIAMOND},
    {"Energy", CurrencyType::ENERGY},
    {"Card", CurrencyType::CARD},
}};

constexpr std::array<EnumText<CurrencyType>, 4> kEmoji{{
    {"<sprite=0>", CurrencyType::COIN},
    {"<sprite=1>", CurrencyType::DIAMOND},
    {"<sprite=2>", CurrencyType::ENERGY},
    {"<sprite=3>", CurrencyType::CARD},
}};

// Amounts from which a reward shows the larger picture of its currency.
struct RewardPicture
{
    CurrencyType type;
    float largeFrom;
    std::string_view small;
    std::string_view large;
};

// Cards have no entry, which is what makes GetRewardId return an empty string for them.
constexpr std::array<RewardPicture, 3> kRewardPictures{{
    {CurrencyType::ENERGY, 5, "energy1", "energy2"},
    {CurrencyType::DIAMOND, 200, "diamond1", "diamond2"},
    {CurrencyType::COIN, 500, "coin1", "coin2"},
}};

} // namespace

CurrencyType CurrencyTypeUtils::GetCurrencyType(std::string_view text)
{
    return ParseEnum(kNames, text, CurrencyType::NONE);
}

std::string_view CurrencyTypeUtils::GetEmoji(CurrencyType type)
{
    return TextOf(kEmoji, type);
}

std::string CurrencyTypeUtils::GetRewardId(CurrencyType type, float amount)
{
    // The comparison is strict, so the threshold itself already gets the large picture: 199
    // diamonds give "diamond1" and 200 give "diamond2".
    for (const auto& picture : kRewardPictures)
        if (picture.type == type)
            return std::string(amount < picture.largeFrom ? picture.small : picture.large);
    return {};
}

std::string CurrencyTypeUtils::GetRewardTitle(CurrencyType type, std::int32_t amount)
{
    const std::string_view emoji = GetEmoji(type);
    // The plus sign is fixed text: 50 coins give "+<sprite=0>50", and a negative amount would keep
    // its own minus after the icon.
    return emoji.empty() ? std::string{} : fmt::format("+{}{}", emoji, amount);
}

} // namespace morsel
