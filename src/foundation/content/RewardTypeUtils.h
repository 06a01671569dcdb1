#pragma once

#include "foundation/content/CurrencyTypeUtils.h"

#include <cstdint>
#include <string_view>

namespace morsel {

enum class RewardType : std::int32_t
{
    NONE = -1,
    CURRENCY = 0,
    UPGRADE = 1,
    INGREDIENT = 2,
};

enum class UpgradeType : std::int32_t
{
    NONE = 0,
    GRID1 = 1,
    GRID2 = 2,
    SKILL = 3,
    FREEZING_BAG = 4,
    CRYSTAL_BALL = 5,
};

// What a reward string of the content names: a kind with its currency or its upgrade.
struct RewardKind
{
    RewardType type = RewardType::CURRENCY;
    CurrencyType currency = CurrencyType::COIN;
    UpgradeType upgrade = UpgradeType::NONE;

    friend bool operator==(const RewardKind&, const RewardKind&) = default;
};

class RewardTypeUtils
{
public:
    RewardTypeUtils() = delete;

    // "CurrencyCoin", "CurrencyDiamond", "CurrencyEnergy" and "UpgradeGrid1" to
    // "UpgradeCrystalBall"; any other string is a coin reward.
    static RewardKind GetReward(std::string_view text);
    // A mission's reward currency, from the three currency strings alone; otherwise COIN.
    static CurrencyType GetRewardCurrency(std::string_view text);
};

} // namespace morsel
