#include "progress/PlayerCurrencyJSON.h"

#include "foundation/content/JsonReader.h"
#include "foundation/content/JsonWriter.h"

namespace morsel {

void PlayerCurrencyJSON::Read(JsonReader& document)
{
    document.ReadEach("Currencies", [this](JsonReader& item) {
        CurrencyAmount& entry = Currencies.emplace_back();
        item.Read("Type", entry.Type);
        item.Read("Amount", entry.Amount);
    });
    document.Read("NextEnergyRefillTime", NextEnergyRefillTime);
    document.Read("IsEnergyUnlimited", IsEnergyUnlimited);
}

void PlayerCurrencyJSON::Write(JsonWriter& document) const
{
    document.WriteEach("Currencies", Currencies, [](JsonWriter& item, const CurrencyAmount& entry) {
        item.Write("Type", entry.Type);
        item.Write("Amount", entry.Amount);
    });
    document.Write("NextEnergyRefillTime", NextEnergyRefillTime);
    document.Write("IsEnergyUnlimited", IsEnergyUnlimited);
}

} // namespace morsel
