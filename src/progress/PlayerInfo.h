#pragma once

#include "engine/core/Event.h"
#include "foundation/content/RewardTypeUtils.h"
#include "progress/OrderedTable.h"
#include "progress/PlayerDataPart.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace morsel {

// Who the player is and how far they got: name and picture, progress through the worlds in
// normal mode, the levels won, the upgrades owned, each world's hard mode, and the pity
// counters of the ingredient baskets. Stored under "playerInfo". The progress fields are
// written directly by their users, who save; the named operations save themselves.
class PlayerInfo final : public PlayerDataPart
{
public:
    static constexpr std::string_view c_ppName = "playerInfo";

    static inline engine::Event<std::string> OnNameChanged;
    static inline engine::Event<std::string> OnProfileChanged;

    std::string_view Key() const override { return c_ppName; }

    // Kept as the document gave it.
    const std::string& SaveVersion() const { return m_saveVersion; }

    const std::string& PlayerName() const { return m_name; }
    void SetName(std::string name);
    // The chosen profile picture's id.
    const std::string& SelectedProfile() const { return m_selectedProfile; }
    void SetProfile(std::string id);

    // The latest world unlocked in normal mode, in the order of the world list; the worlds
    // before it are complete. One past the last world once every world is finished.
    std::int32_t LastWorldIndex() const { return m_lastWorldIndex; }
    void SetLastWorldIndex(std::int32_t index) { m_lastWorldIndex = index; }
    // The world chosen on the home and world screens.
    std::int32_t SelectedWorldIndex() const { return m_selectedWorldIndex; }
    void SetSelectedWorldIndex(std::int32_t index) { m_selectedWorldIndex = index; }
    // The next level to beat in the latest world.
    std::int32_t LastLevelIndex() const { return m_lastLevelIndex; }
    void SetLastLevelIndex(std::int32_t index) { m_lastLevelIndex = index; }

    // Each at most once, in the order obtained.
    std::vector<UpgradeType>& Upgrades() { return m_upgrades; }
    const std::vector<UpgradeType>& Upgrades() const { return m_upgrades; }
    // Ids of the levels won, each once.
    std::vector<std::string>& CompletedLevels() { return m_completedLevels; }
    const std::vector<std::string>& CompletedLevels() const { return m_completedLevels; }
    std::vector<std::string>& CompletedHardLevels() { return m_completedHardLevels; }
    const std::vector<std::string>& CompletedHardLevels() const { return m_completedHardLevels; }

    // Basket pulls since the last rare ingredient, and since the last uncommon or rare one.
    std::int32_t NoRarePulls() const { return m_noRarePulls; }
    void SetNoRarePulls(std::int32_t pulls) { m_noRarePulls = pulls; }
    std::int32_t NoUncommonPulls() const { return m_noUncommonPulls; }
    void SetNoUncommonPulls(std::int32_t pulls) { m_noUncommonPulls = pulls; }

    // False for a world never chosen.
    bool IsHardModeSelected(std::string_view worldId) const;
    // Also starts the world's hard levels at 0 when they have no index yet.
    void SelectHardMode(std::string_view worldId, bool hardMode);
    // The next hard level to beat; 0 for a world without one.
    std::int32_t GetHardModeLevelIndex(std::string_view worldId) const;
    void IncreaseHardModeLevelIndex(std::string_view worldId);

protected:
    void ReadDocument(JsonReader& document) override;
    void WriteDocument(JsonWriter& document) const override;
    void SetNewPlayerState() override;
    void OnLoaded() override;

private:
    std::string m_saveVersion = "1.0.0";
    std::string m_name;
    std::string m_selectedProfile;
    std::int32_t m_lastWorldIndex = 0;
    std::int32_t m_selectedWorldIndex = 0;
    std::int32_t m_lastLevelIndex = 0;
    std::vector<UpgradeType> m_upgrades;
    std::vector<std::string> m_completedLevels;
    std::vector<std::string> m_completedHardLevels;
    // By world id, in the order the worlds were first entered.
    OrderedTable<std::string, bool> m_hardModeSelected;
    OrderedTable<std::string, std::int32_t> m_hardModeLevelIndexes;
    std::int32_t m_noRarePulls = 0;
    std::int32_t m_noUncommonPulls = 0;
};

} // namespace morsel
