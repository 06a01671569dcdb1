#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace morsel {

class JsonReader;
class JsonWriter;

// A world's hard mode as saved: the next hard level to beat and whether it is chosen.
struct HardModeData
{
    std::string WorldId;
    std::int32_t LevelIndex = 0;
    bool Selected = false;
};

// The saved player info, members in this order.
struct PlayerInfoJSON
{
    std::string SaveVersion;
    std::string Name;
    std::int32_t LastWorldIndex = 0;
    std::int32_t SelectedWorldIndex = 0;
    std::int32_t LastLevelIndex = 0;
    // UpgradeType values.
    std::vector<std::int32_t> Upgrades;
    std::vector<std::string> CompletedLevels;
    std::vector<std::string> CompletedHardLevels;
    std::string SelectedProfile;
    std::vector<HardModeData> HardModeDatas;
    std::int32_t NoRarePulls = 0;
    std::int32_t NoUncommonPulls = 0;

    void Read(JsonReader& document);
    void Write(JsonWriter& document) const;
};

} // namespace morsel
