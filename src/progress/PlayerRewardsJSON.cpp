/*
 * Copies the claimed worlds, the allowance's day and the videos left to and from JSON; a name
 * changed in Read must change in Write too.
 */
#include "progress/PlayerRewardsJSON.h"

#include "foundation/content/JsonReader.h"
#include "foundation/content/JsonWriter.h"

namespace morsel {

void PlayerRewardsJSON::Read(JsonReader& document)
{
    document.Read("WorldRewards", WorldRewards);
    document.Read("WatchedAdsTime", WatchedAdsTime);
    document.Read("WatchedAdsCount", WatchedAdsCount);
}

void PlayerRewardsJSON::Write(JsonWriter& document) const
{
    document.Write("WorldRewards", WorldRewards);
    document.Write("WatchedAdsTime", WatchedAdsTime);
    document.Write("WatchedAdsCount", WatchedAdsCount);
}

} // namespace morsel
