/*
 * Builds rewards from content records, deriving the kind from the reward string and the texts from
 * the id.
 */
#include "foundation/content/RewardData.h"

#include "foundation/content/FileRecords.h"
#include "foundation/content/Localize.h"

namespace morsel {

RewardData::RewardData(const RewardJSON& json) : Id(json.id), Amount(json.amount)
{
    const RewardKind kind = RewardTypeUtils::GetReward(json.rewardType);
    Type = kind.type;
    Currency = kind.currency;
    Upgrade = kind.upgrade;
    if (Type == RewardType::UPGRADE)
        Description = Localize({"Reward.Description." + Id, {}});
    // Needs Currency set above: its emoji fills {0}, and the amount fills {1} as ready-made text.
    // For upgrades the currency is NONE.
    Title = Localize({"Reward.Title." + Id,
                      {std::string(CurrencyTypeUtils::GetEmoji(Currency)), std::to_string(json.amount)}});
}

RewardData::RewardData(std::string id, RewardType type, CurrencyType currency, UpgradeType upgrade,
                       std::string title, std::optional<std::string> description, std::int32_t amount)
    : Id(std::move(id)), Type(type), Currency(currency), Upgrade(upgrade), Title(std::move(title)),
      Description(std::move(description)), Amount(amount)
{
}

} // namespace morsel
