#pragma once

#include "foundation/content/CurrencyTypeUtils.h"

#include <cstdint>
#include <string>

namespace morsel {

struct ProfileJSON;

// A profile picture and its price.
struct ProfileData
{
    explicit ProfileData(const ProfileJSON& json);

    std::string Id;
    morsel::CurrencyType CurrencyType = morsel::CurrencyType::NONE;
    std::int32_t Cost = 0;
    // Owned from the first start.
    bool Unlocked = false;
};

} // namespace morsel
