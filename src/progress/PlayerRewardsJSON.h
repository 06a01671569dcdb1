#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace morsel {

class JsonReader;
class JsonWriter;

// The saved world rewards and video allowance, members in this order.
struct PlayerRewardsJSON
{
    // The worlds whose reward was claimed.
    std::vector<std::string> WorldRewards;
    // The midnight of the allowance's day, as stored time text.
    std::string WatchedAdsTime;
    std::int32_t WatchedAdsCount = 0;

    void Read(JsonReader& document);
    void Write(JsonWriter& document) const;
};

} // namespace morsel
