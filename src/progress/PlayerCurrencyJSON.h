#pragma once

#include "progress/CurrencyAmount.h"

#include <string>
#include <vector>

namespace morsel {

class JsonReader;
class JsonWriter;

// The saved purse, members in this order.
struct PlayerCurrencyJSON
{
    // One entry per currency held, in the order the currencies were first set.
    std::vector<CurrencyAmount> Currencies;
    // When the next energy point falls due, as stored time text.
    std::string NextEnergyRefillTime;
    bool IsEnergyUnlimited = false;

    void Read(JsonReader& document);
    void Write(JsonWriter& document) const;
};

} // namespace morsel
