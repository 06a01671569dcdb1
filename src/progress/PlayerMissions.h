#pragma once

#include "engine/platform/WallClock.h"
#include "foundation/content/IngredientTypeUtils.h"
#include "foundation/content/MissionData.h"
#include "progress/PlayerDataPart.h"
#include "progress/PlayerDataTime.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace morsel {

// The player's current missions with their progress, and the time of the next top-up.
// Missions are told apart by identity: two drawn from one template are two missions. They
// are listed in the order of their places: a mission added after removals takes the place
// freed last, and emptying the list frees every place. Stored under "playerMissions".
class PlayerMissions : public PlayerDataPart
{
public:
    PlayerMissions() = default;
    // A copy starts empty: the state is the player's.
    PlayerMissions(const PlayerMissions& other) : PlayerDataPart(other) {}

    using Mission = std::shared_ptr<const MissionData>;

    static constexpr std::string_view c_ppName = "playerMissions";

    std::string_view Key() const override { return c_ppName; }

    engine::LocalTime NextMissionsTime() const { return m_nextMissionsTime; }
    // The next of 06:00, 12:00, 18:00 and midnight after the current hour began. Not saved.
    void UpdateNextMissionsTime();

    // A new list, in listing order.
    std::vector<Mission> GetMissions() const;
    // 0 for a mission not held.
    int GetProgression(const Mission& mission) const;
    // Adds it with progress 0 unless it is held; saves.
    void AddMission(Mission mission);
    // Saves when it was held.
    void RemoveMission(const Mission& mission);
    // Not saved.
    void ClearMissions();

    // Adds to the open missions of that type, announcing those that reach their target;
    // nothing during the first-run tutorial. Progress waits for the part's next save.
    void IncreaseProgression(MissionType type, int amount);
    // One ingredient of a fed request: any ingredient, and its own type.
    void IncreaseIngredientProgression(IngredientType type);
    // A fed client: whether it ever attacked and whether it is a boss.
    void IncreaseClientProgression(bool attacked, bool isBoss);
    // A won level: whether the bin was used and whether any client attacked.
    void IncreaseLevelProgression(bool usedBin, bool attacked);

protected:
    void ReadDocument(JsonReader& document) override;
    void WriteDocument(JsonWriter& document) const override;
    void SetNewPlayerState() override;
    // Draws the missions of a new player, or tops up after an absence past the next time.
    void OnLoaded() override;

private:
    struct Entry
    {
        Mission mission;
        std::int32_t progression = 0;
    };

    Entry* Find(const MissionData* mission);
    const Entry* Find(const MissionData* mission) const;

    // Places in listing order; a freed place is empty until reused.
    std::vector<std::optional<Entry>> m_places;
    std::vector<std::size_t> m_freePlaces; // the last freed is reused first
    engine::LocalTime m_nextMissionsTime = PlayerDataTime::NotScheduled();
    // What the load found: whether a document was read and the time it held, if readable.
    bool m_readDocument = false;
    std::optional<engine::LocalTime> m_storedTime;
};

} // namespace morsel
