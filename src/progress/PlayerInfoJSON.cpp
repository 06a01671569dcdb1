/*
 * Maps the player info record to and from its JSON document, member by member. The quoted names
 * are the keys of existing saves, so a name has to stay the same in Read and Write, and changing
 * one cuts off the values stored under it. PlayerInfo builds a fresh record for each load and each
 * save.
 */
#include "progress/PlayerInfoJSON.h"

#include "foundation/content/JsonReader.h"
#include "foundation/content/JsonWriter.h"

namespace morsel {

void PlayerInfoJSON::Read(JsonReader& document)
{
    document.Read("SaveVersion", SaveVersion);
    document.Read("Name", Name);
    document.Read("LastWorldIndex", LastWorldIndex);
    document.Read("SelectedWorldIndex", SelectedWorldIndex);
    document.Read("LastLevelIndex", LastLevelIndex);
    document.Read("Upgrades", Upgrades);
    document.Read("CompletedLevels", CompletedLevels);
    document.Read("CompletedHardLevels", CompletedHardLevels);
    document.Read("SelectedProfile", SelectedProfile);
    // Each item appends an entry and fills it in place, so Read expects a record whose list is
    // still empty. The reference is used only within its own callback, as the next append may move
    // the entries.
    document.ReadEach("HardModeDatas", [this](JsonReader& item) {
        HardModeData& entry = HardModeDatas.emplace_back();
        item.Read("WorldId", entry.WorldId);
        item.Read("LevelIndex", entry.LevelIndex);
        item.Read("Selected", entry.Selected);
    });
    document.Read("NoRarePulls", NoRarePulls);
    document.Read("NoUncommonPulls", NoUncommonPulls);
}

void PlayerInfoJSON::Write(JsonWriter& document) const
{
    document.Write("SaveVersion", SaveVersion);
    document.Write("Name", Name);
    document.Write("LastWorldIndex", LastWorldIndex);
    document.Write("SelectedWorldIndex", SelectedWorldIndex);
    document.Write("LastLevelIndex", LastLevelIndex);
    // Upgrades go out as bare numbers, so renumbering UpgradeType would change the meaning of
    // existing saves.
    document.Write("Upgrades", Upgrades);
    document.Write("CompletedLevels", CompletedLevels);
    document.Write("CompletedHardLevels", CompletedHardLevels);
    document.Write("SelectedProfile", SelectedProfile);
    document.WriteEach("HardModeDatas", HardModeDatas, [](JsonWriter& item, const HardModeData& entry) {
        item.Write("WorldId", entry.WorldId);
        item.Write("LevelIndex", entry.LevelIndex);
        item.Write("Selected", entry.Selected);
    });
    document.Write("NoRarePulls", NoRarePulls);
    document.Write("NoUncommonPulls", NoUncommonPulls);
}

} // namespace morsel
