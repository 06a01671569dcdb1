/*
 * Turns mission records into templates and copies templates into drawn missions. The description
 * is looked up once, by the key "Mission.Description." plus the id, and a drawn mission copies
 * that text, so it stays in the language the template was loaded in.
 */
#include "foundation/content/MissionData.h"

#include "foundation/content/FileRecords.h"
#include "foundation/content/Localize.h"
#include "foundation/content/RewardTypeUtils.h"

namespace morsel {

MissionData::MissionData(const MissionJSON& json)
    : Id(json.id), Type(MissionTypeUtils::GetType(json.missionType)),
      Description(Localize({"Mission.Description." + json.id, {}})),
      AmountRange(json.amountMin, json.amountMax),
      CurrencyType(RewardTypeUtils::GetRewardCurrency(json.rewardType)), RewardAmount(json.rewardAmount)
{
}

MissionData::MissionData(const MissionData& source, std::int32_t amount)
    : Id(source.Id), Type(source.Type), Description(source.Description), Amount(amount),
      AmountRange(source.AmountRange), CurrencyType(source.CurrencyType), RewardAmount(source.RewardAmount)
{
}

} // namespace morsel
