#pragma once

#include "foundation/content/CardEffectsUtils.h"
#include "foundation/utils/MinMax.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace morsel {

class ClientEffect;
struct ClientJSON;

// A client kind. The catalog's records are built once and shared; a client that plays
// differently (the first-run tutorial's) is a copy.
struct ClientData
{
    // Names, attacks and description from the file record; attack names that give no
    // attack are left out.
    explicit ClientData(const ClientJSON& json);
    // A copy has a list of its own holding the same attack objects.
    ClientData(const ClientData&) = default;
    ClientData& operator=(const ClientData&) = default;

    // The description of a client with attacks: their texts in bold, waving, one per line,
    // then the countdown's text, which keeps {0} for the countdown.
    static std::string DescribeAttacks(const std::vector<std::string>& texts);

    std::string Id;
    std::string Name;
    // Rich text with {0} for the attack countdown; none when the listed attacks all failed.
    std::optional<std::string> Description;
    float Hunger = 0;
    std::int32_t AttackCountdown = 0;
    std::int32_t InitialAttackCountdown = 0;
    std::int32_t IngredientsPerRequest = 0;
    float AppearanceRate = 0;
    float CardDropRate = 0;
    float DiamondDropRate = 0;
    MinMaxInt DiamondDropValue;
    MinMaxInt CoinDropValue;
    std::vector<std::shared_ptr<ClientEffect>> Effects;
    morsel::CardEffect CardEffect = morsel::CardEffect::NONE;
    float CardValue = 0;
};

} // namespace morsel
