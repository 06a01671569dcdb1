#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace morsel {

class JsonReader;
class JsonWriter;

// The stored form of the current missions, members in this order.
struct PlayerMissionsJSON
{
    struct MissionInfo
    {
        std::string Id; // the template's
        std::int32_t Amount = 0;
        std::int32_t Progression = 0;
    };

    std::vector<MissionInfo> MissionInfos;
    std::string NextMissionsTime;

    void Read(JsonReader& document);
    void Write(JsonWriter& document) const;
};

} // namespace morsel
