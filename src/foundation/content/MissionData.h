#pragma once

#include "foundation/content/CurrencyTypeUtils.h"
#include "foundation/content/MissionTypeUtils.h"
#include "foundation/utils/MinMax.h"

#include <cstdint>
#include <string>

namespace morsel {

struct MissionJSON;

// A mission template of the catalog (Amount 0), or a mission drawn from one.
struct MissionData
{
    explicit MissionData(const MissionJSON& json);
    // A drawn mission: the template's values with its own amount to reach.
    MissionData(const MissionData& source, std::int32_t amount);

    std::string Id;
    MissionType Type = MissionType::NONE;
    std::string Description;
    std::int32_t Amount = 0;
    // The amount is drawn from it, its maximum excluded.
    MinMaxInt AmountRange;
    morsel::CurrencyType CurrencyType = morsel::CurrencyType::COIN;
    std::int32_t RewardAmount = 0;
};

} // namespace morsel
