/*
 * Sorts reward strings into upgrades and currencies using two tables, one for each enumeration.
 */
#include "foundation/content/RewardTypeUtils.h"

#include "foundation/content/EnumText.h"

namespace morsel {
namespace {

constexpr std::array<EnumText<CurrencyType>, 3> kCurrencies{{
    {"CurrencyCoin", CurrencyType::COIN},
    {"CurrencyDiamond", CurrencyType::DIAMOND},
    {"CurrencyEnergy", CurrencyType::ENERGY},
}};

constexpr std::array<EnumText<UpgradeType>, 5> kUpgrades{{
    {"UpgradeGrid1", UpgradeType::GRID1},
    {"UpgradeGrid2", UpgradeType::GRID2},
    {"UpgradeSkill", UpgradeType::SKILL},
    {"UpgradeFreezingBag", UpgradeType::FREEZING_BAG},
    {"UpgradeCrystalBall", UpgradeType::CRYSTAL_BALL},
}};

} // namespace

RewardKind RewardTypeUtils::GetReward(std::string_view text)
{
    // Upgrades are tried first because the currency lookup cannot report a miss: it answers COIN
    // for unknown text. "UpgradeSkill" gives UPGRADE with SKILL and no currency; "CurrencyEnergy"
    // misses here and gives CURRENCY with ENERGY.
    if (const UpgradeType upgrade = ParseEnum(kUpgrades, text, UpgradeType::NONE);
        upgrade != UpgradeType::NONE)
        return {RewardType::UPGRADE, CurrencyType::NONE, upgrade};
    return {RewardType::CURRENCY, GetRewardCurrency(text), UpgradeType::NONE};
}

CurrencyType RewardTypeUtils::GetRewardCurrency(std::string_view text)
{
    return ParseEnum(kCurrencies, text, CurrencyType::COIN);
}

} // namespace morsel
