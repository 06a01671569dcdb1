/*
 * Copies a profile record into game data, converting its currency string to the enumeration.
 */
#include "foundation/content/ProfileData.h"

#include "foundation/content/FileRecords.h"

namespace morsel {

ProfileData::ProfileData(const ProfileJSON& json)
    : Id(json.id), CurrencyType(CurrencyTypeUtils::GetCurrencyType(json.currencyType)), Cost(json.cost),
      Unlocked(json.unlocked)
{
}

} // namespace morsel
