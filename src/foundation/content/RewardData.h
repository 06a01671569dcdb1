#pragma once

#include "foundation/content/RewardTypeUtils.h"

#include <cstdint>
#include <optional>
#include <string>

namespace morsel {

struct RewardJSON;

// A reward: currency, an upgrade or an ingredient's experience.
struct RewardData
{
    // Kind, currency and upgrade from the reward string (a coin reward when unknown), and
    // the texts of the sheets for this id.
    explicit RewardData(const RewardJSON& json);
    // A reward made in code, holding the values as given.
    RewardData(std::string id, RewardType type, CurrencyType currency, UpgradeType upgrade, std::string title,
               std::optional<std::string> description, std::int32_t amount);

    std::string Id;
    RewardType Type = RewardType::NONE;
    CurrencyType Currency = CurrencyType::NONE;
    UpgradeType Upgrade = UpgradeType::NONE;
    std::string Title;
    // Only upgrades have one.
    std::optional<std::string> Description;
    std::int32_t Amount = 0;
};

} // namespace morsel
