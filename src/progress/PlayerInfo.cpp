/*
 * Keeps the player's identity and progress in memory and carries them to and from the stored
 * document through a PlayerInfoJSON record. The setters here change the state first, then raise
 * their event if they have one, and save last. Hard mode is held in two tables keyed by world id,
 * one for the choice and one for the level index, which loading fills together and saving joins
 * again into one entry per world.
 */
#include "progress/PlayerInfo.h"

#include "foundation/content/Localize.h"
#include "progress/AddClamped.h"
#include "progress/PlayerInfoJSON.h"
#include "progress/ProfileManager.h"

namespace morsel {

void PlayerInfo::SetName(std::string name)
{
    m_name = std::move(name);
    // Raised after the assignment, so a listener that asks PlayerName() already gets the new name.
    OnNameChanged.Raise(m_name);
    Save();
}

void PlayerInfo::SetProfile(std::string id)
{
    m_selectedProfile = std::move(id);
    OnProfileChanged.Raise(m_selectedProfile);
    Save();
}

bool PlayerInfo::IsHardModeSelected(std::string_view worldId) const
{
    const bool* selected = m_hardModeSelected.Find(worldId);
    return selected && *selected;
}

void PlayerInfo::SelectHardMode(std::string_view worldId, bool hardMode)
{
    m_hardModeSelected.Set(std::string(worldId), hardMode);
    // An index already there is kept, so switching hard mode off and on again at level 3 resumes
    // at 3. Without the 0 for a new world, WriteDocument would drop its choice, since it walks the
    // index table.
    if (!m_hardModeLevelIndexes.Find(worldId))
        m_hardModeLevelIndexes.Set(std::string(worldId), 0);
    Save();
}

std::int32_t PlayerInfo::GetHardModeLevelIndex(std::string_view worldId) const
{
    const std::int32_t* index = m_hardModeLevelIndexes.Find(worldId);
    return index ? *index : 0;
}

void PlayerInfo::IncreaseHardModeLevelIndex(std::string_view worldId)
{
    // A world without an index reads as 0, so its first increase stores 1.
    m_hardModeLevelIndexes.Set(std::string(worldId), AddClamped(GetHardModeLevelIndex(worldId), 1));
    Save();
}

void PlayerInfo::ReadDocument(JsonReader& document)
{
    PlayerInfoJSON record;
    record.Read(document);
    m_saveVersion = record.SaveVersion;
    m_name = record.Name;
    m_lastWorldIndex = record.LastWorldIndex;
    m_selectedWorldIndex = record.SelectedWorldIndex;
    m_lastLevelIndex = record.LastLevelIndex;
    // Emptied first because the loop appends; a second load would otherwise list the upgrades
    // twice.
    m_upgrades.clear();
    for (const std::int32_t upgrade : record.Upgrades)
        m_upgrades.push_back(static_cast<UpgradeType>(upgrade));
    m_completedLevels = record.CompletedLevels;
    m_completedHardLevels = record.CompletedHardLevels;
    m_selectedProfile = record.SelectedProfile;
    m_hardModeLevelIndexes.Clear();
    m_hardModeSelected.Clear();
    for (const HardModeData& entry : record.HardModeDatas) {
        m_hardModeLevelIndexes.Set(entry.WorldId, entry.LevelIndex);
        m_hardModeSelected.Set(entry.WorldId, entry.Selected);
    }
    m_noRarePulls = record.NoRarePulls;
    m_noUncommonPulls = record.NoUncommonPulls;
}

void PlayerInfo::WriteDocument(JsonWriter& document) const
{
    PlayerInfoJSON record;
    record.SaveVersion = m_saveVersion;
    record.Name = m_name;
    record.LastWorldIndex = m_lastWorldIndex;
    record.SelectedWorldIndex = m_selectedWorldIndex;
    record.LastLevelIndex = m_lastLevelIndex;
    for (const UpgradeType upgrade : m_upgrades)
        record.Upgrades.push_back(static_cast<std::int32_t>(upgrade));
    record.CompletedLevels = m_completedLevels;
    record.CompletedHardLevels = m_completedHardLevels;
    record.SelectedProfile = m_selectedProfile;
    // Choosing a mode gives the world an index, so the index table names every world.
    for (const auto& [worldId, levelIndex] : m_hardModeLevelIndexes)
        record.HardModeDatas.push_back({worldId, levelIndex, IsHardModeSelected(worldId)});
    record.NoRarePulls = m_noRarePulls;
    record.NoUncommonPulls = m_noUncommonPulls;
    record.Write(document);
}

void PlayerInfo::SetNewPlayerState()
{
    // A field added to the class needs its reset here as well as its lines in ReadDocument and
    // WriteDocument.
    m_saveVersion = "1.0.0";
    // In the language chosen at start-up; stored with the part's first save.
    m_name = Localize({"Player", {}});
    m_selectedProfile.clear();
    m_lastWorldIndex = 0;
    m_selectedWorldIndex = 0;
    m_lastLevelIndex = 0;
    m_upgrades.clear();
    m_completedLevels.clear();
    m_completedHardLevels.clear();
    m_hardModeSelected.Clear();
    m_hardModeLevelIndexes.Clear();
    m_noRarePulls = 0;
    m_noUncommonPulls = 0;
}

void PlayerInfo::OnLoaded()
{
    // A stored choice wins. Otherwise the first available profile is taken, or the id stays empty
    // when there is no manager or no profile. This neither raises OnProfileChanged nor saves.
    if (!m_selectedProfile.empty())
        return;
    if (const ProfileManager* profiles = ProfileManager::Instance())
        m_selectedProfile = profiles->GetFirstAvailableProfile().value_or("");
}

} // namespace morsel
