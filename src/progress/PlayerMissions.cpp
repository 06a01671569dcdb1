/*
 * Holds the current missions in reusable places, counts progress towards their targets and decides
 * at load time whether new missions are due. The Increase methods for ingredients, clients and
 * levels all end in IncreaseProgression, which hands a mission to the MissionManager when it
 * reaches its target. ReadDocument only notes what it found; OnLoaded then compares the stored
 * time with the clock and may ask the manager to create missions.
 */
#include "progress/PlayerMissions.h"

#include "engine/platform/DeviceServices.h"
#include "foundation/content/Constants.h"
#include "foundation/content/JsonReader.h"
#include "progress/AddClamped.h"
#include "progress/MissionManager.h"
#include "progress/PlayerData.h"
#include "progress/PlayerMissionsJSON.h"
#include "progress/PlayerTutorial.h"

#include <chrono>

namespace morsel {
namespace {

engine::LocalTime Now()
{
    return engine::DeviceServices::Current()->GetWallClock().Now();
}

} // namespace

void PlayerMissions::UpdateNextMissionsTime()
{
    using namespace std::chrono;
    const engine::LocalTime now = Now();
    const auto midnight = floor<days>(now);
    // Rounds up to the next multiple of the refresh time, counted from midnight. With a refresh
    // time of 6, 14:35 gives 14 + 6 - 2 = 18:00, exactly 12:00 gives 18:00 and not 12:00, and
    // 20:10 gives 24 hours, the next midnight.
    const int hour = static_cast<int>(floor<hours>(now - midnight).count());
    m_nextMissionsTime =
        midnight + hours{hour + Constants::MISSION_REFRESH_TIME - hour % Constants::MISSION_REFRESH_TIME};
}

std::vector<PlayerMissions::Mission> PlayerMissions::GetMissions() const
{
    std::vector<Mission> missions;
    for (const auto& place : m_places)
        if (place)
            missions.push_back(place->mission);
    return missions;
}

int PlayerMissions::GetProgression(const Mission& mission) const
{
    const Entry* entry = Find(mission.get());
    return entry ? entry->progression : 0;
}

void PlayerMissions::AddMission(Mission mission)
{
    if (!mission || Find(mission.get()))
        return;
    // With A, B, C held, removing A and then C frees places 0 and 2. The next mission added goes
    // to place 2 and the one after it to place 0.
    if (m_freePlaces.empty()) {
        m_places.emplace_back(Entry{std::move(mission), 0});
    } else {
        m_places[m_freePlaces.back()].emplace(Entry{std::move(mission), 0});
        m_freePlaces.pop_back();
    }
    Save();
}

void PlayerMissions::RemoveMission(const Mission& mission)
{
    for (std::size_t index = 0; index < m_places.size(); ++index) {
        std::optional<Entry>& place = m_places[index];
        if (place && place->mission == mission) {
            // The place is emptied, not erased, so the other missions keep their positions and the
            // indexes in m_freePlaces stay right.
            place.reset();
            m_freePlaces.push_back(index);
            Save();
            return;
        }
    }
}

void PlayerMissions::ClearMissions()
{
    // Both lists go together: an index left in m_freePlaces would point past the end of the
    // emptied places.
    m_places.clear();
    m_freePlaces.clear();
}

void PlayerMissions::IncreaseProgression(MissionType type, int amount)
{
    if (const PlayerTutorial* tutorial = PlayerData::Part<PlayerTutorial>();
        tutorial && tutorial->CurrentPhase() == 0)
        return;
    std::vector<Entry*> open;
    for (auto& place : m_places)
        if (place && place->mission->Type == type)
            open.push_back(&*place);
    for (Entry* entry : open) {
        // A mission at its target is passed over, so it is announced only by the step that reaches
        // it: with a target of 10, going from 9 to 10 announces it and later calls skip it.
        if (entry->progression >= entry->mission->Amount)
            continue;
        entry->progression = AddClamped(entry->progression, amount);
        if (entry->progression >= entry->mission->Amount)
            if (MissionManager* missions = MissionManager::Instance())
                missions->AddCompletedMission(entry->mission);
    }
}

void PlayerMissions::IncreaseIngredientProgression(IngredientType type)
{
    IncreaseProgression(MissionType::USE_INGREDIENTS, 1);
    // The mission type is the ingredient type's number plus 5, so the two enums must keep matching
    // orders. Types outside the range count only as an ingredient used.
    if (type >= IngredientType::CEREAL && type <= IngredientType::CONFECTION)
        IncreaseProgression(static_cast<MissionType>(static_cast<int>(type) + 5), 1);
}

void PlayerMissions::IncreaseClientProgression(bool attacked, bool isBoss)
{
    IncreaseProgression(MissionType::SATISFY_CLIENTS, 1);
    // The counts add up: a boss that was fed without ever attacking advances all three mission
    // types.
    if (!attacked)
        IncreaseProgression(MissionType::SATISFY_CLIENTS_UNHARMED, 1);
    if (isBoss)
        IncreaseProgression(MissionType::SATISFY_BOSSES, 1);
}

void PlayerMissions::IncreaseLevelProgression(bool usedBin, bool attacked)
{
    IncreaseProgression(MissionType::COMPLETE_LEVELS, 1);
    if (!usedBin)
        IncreaseProgression(MissionType::COMPLETE_LEVELS_WITHOUT_BIN, 1);
    if (!attacked)
        IncreaseProgression(MissionType::COMPLETE_LEVELS_UNHARMED, 1);
}

void PlayerMissions::ReadDocument(JsonReader& document)
{
    PlayerMissionsJSON record;
    record.Read(document);
    if (!document.Ok())
        return;
    // Clears the old missions, as the loop below appends. It also resets m_readDocument and
    // m_storedTime, so both must be set after this call.
    SetNewPlayerState();
    const MissionManager* missions = MissionManager::Instance();
    // The template supplies the mission and the document its amount and progress. Each entry
    // becomes an object of its own, so two with the same id stay separate missions; an id without
    // a template is dropped.
    for (const auto& info : record.MissionInfos)
        if (const auto mission = missions ? missions->GetMission(info.Id) : nullptr)
            m_places.emplace_back(
                Entry{std::make_shared<const MissionData>(*mission, info.Amount), info.Progression});
    m_readDocument = true;
    m_storedTime = PlayerDataTime::Parse(record.NextMissionsTime);
}

void PlayerMissions::WriteDocument(JsonWriter& document) const
{
    PlayerMissionsJSON record;
    for (const auto& place : m_places)
        if (place)
            record.MissionInfos.push_back({place->mission->Id, place->mission->Amount, place->progression});
    record.NextMissionsTime = PlayerDataTime::Format(m_nextMissionsTime);
    record.Write(document);
}

void PlayerMissions::SetNewPlayerState()
{
    ClearMissions();
    m_nextMissionsTime = PlayerDataTime::NotScheduled();
    m_readDocument = false;
    m_storedTime.reset();
}

void PlayerMissions::OnLoaded()
{
    MissionManager* missions = MissionManager::Instance();
    // A document whose time cannot be read keeps its missions and only gets a new time; no
    // missions are created.
    if (m_readDocument && !m_storedTime) {
        UpdateNextMissionsTime();
        return;
    }
    if (m_readDocument) {
        m_nextMissionsTime = *m_storedTime;
        // Reaching the stored time exactly still counts as waiting.
        if (Now() <= m_nextMissionsTime)
            return;
    }
    // Reached by a new player or once the stored time has passed, and creates missions once
    // however long the absence was. The time is set first because AddMission saves, and that save
    // has to carry the new time.
    UpdateNextMissionsTime();
    if (missions)
        missions->CreateMissions();
}

PlayerMissions::Entry* PlayerMissions::Find(const MissionData* mission)
{
    // Compares addresses, not ids. The pointer returned leads into m_places, so it should not be
    // kept across adding or removing missions.
    for (auto& place : m_places)
        if (place && place->mission.get() == mission)
            return &*place;
    return nullptr;
}

const PlayerMissions::Entry* PlayerMissions::Find(const MissionData* mission) const
{
    for (const auto& place : m_places)
        if (place && place->mission.get() == mission)
            return &*place;
    return nullptr;
}

} // namespace morsel
