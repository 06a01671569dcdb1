#pragma once

#include "foundation/content/CurrencyTypeUtils.h"

#include <cstdint>

namespace morsel {

// An amount of one currency: an entry of a new player's purse and of the saved purse.
struct CurrencyAmount
{
    CurrencyType Type = CurrencyType::NONE;
    std::int32_t Amount = 0;

    friend bool operator==(const CurrencyAmount&, const CurrencyAmount&) = default;
};

} // namespace morsel
