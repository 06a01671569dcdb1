/*
 * Draws missions from templates, tops the player's set up when the wall clock reaches the next
 * missions time, and queues announcements of completed ones. Each update recomputes the remaining
 * time, which TimeToNextMissions only formats. Drawing goes through LoadedMissions, so nothing is
 * added before the player's missions have been loaded. The announcement queue is separate from
 * this and moves on when a mission is added or notifying is allowed again.
 */
#include "progress/MissionManager.h"

#include "engine/platform/DeviceServices.h"
#include "foundation/content/Constants.h"
#include "foundation/content/ContentFile.h"
#include "foundation/content/FileRecords.h"
#include "foundation/presentation/UIManager.h"
#include "foundation/utils/ListUtils.h"
#include "progress/PlayerData.h"
#include "progress/PlayerMissions.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace morsel {
namespace {

// Null both when the player has no missions part and when that part is not loaded yet, so callers
// need a single test.
PlayerMissions* LoadedMissions()
{
    PlayerMissions* missions = PlayerData::Part<PlayerMissions>();
    return missions && missions->IsLoaded() ? missions : nullptr;
}

// A drawn value to the nearest multiple of 5, never below the range's minimum.
std::int32_t TargetOf(std::int32_t value, std::int32_t minimum)
{
    // With a minimum of 10, 12 gives 2.4, then 2, then 10, while 13 gives 2.6, then 3, then 15.
    // The minimum wins over the rounding: 12 with a minimum of 12 stays 12. The wider type leaves
    // room for rounding up near the 32-bit limit before the clamp.
    const auto rounded = static_cast<long long>(std::nearbyint(static_cast<double>(value) / 5.0)) * 5;
    return static_cast<std::int32_t>(
        std::clamp<long long>(rounded, minimum, std::numeric_limits<std::int32_t>::max()));
}

} // namespace

bool MissionManager::Load()
{
    const auto file = ContentFile::Read<MissionsJSON>();
    if (!file)
        return false;
    // Records are added to those already held, so a second successful call would list every
    // template twice.
    for (const MissionJSON& record : file->Missions)
        m_missionDatas.push_back(std::make_shared<MissionData>(record));
    return true;
}

std::shared_ptr<MissionData> MissionManager::GetMission(std::string_view id) const
{
    for (const auto& mission : m_missionDatas)
        if (mission->Id == id)
            return mission;
    return nullptr;
}

void MissionManager::CreateMissions()
{
    const PlayerMissions* missions = LoadedMissions();
    if (!missions)
        return;
    // Zero or negative when the player already holds enough, in which case the loop does not run.
    const int missing = Constants::MISSION_COUNT - static_cast<int>(missions->GetMissions().size());
    for (int index = 0; index < missing; ++index)
        CreateRandomMission();
}

void MissionManager::CreateRandomMission()
{
    PlayerMissions* missions = LoadedMissions();
    if (!missions || m_missionDatas.empty())
        return;
    // This is a reference to the shared template, so the amount is written into it. The player
    // gets a separate constant copy, which a later draw from the same template cannot change.
    // Draws are independent, so a template can come up more than once.
    MissionData& mission = *ListUtils::Random(m_missionDatas);
    mission.Amount = TargetOf(mission.AmountRange.Value(), mission.AmountRange.min);
    missions->AddMission(std::make_shared<const MissionData>(mission, mission.Amount));
}

void MissionManager::RefreshMissions()
{
    PlayerMissions* missions = LoadedMissions();
    if (!missions)
        return;
    missions->ClearMissions();
    for (int index = 0; index < Constants::MISSION_COUNT; ++index)
        CreateRandomMission();
}

bool MissionManager::HasCompletedMissions() const
{
    const PlayerMissions* missions = PlayerData::Part<PlayerMissions>();
    if (!missions)
        return false;
    const auto current = missions->GetMissions();
    return std::any_of(current.begin(), current.end(), [missions](const Mission& mission) {
        return missions->GetProgression(mission) >= mission->Amount;
    });
}

void MissionManager::AddCompletedMission(Mission mission)
{
    // Compares pointers, so only the very same mission object counts as queued already; another
    // object with an equal id would be queued as well.
    if (std::find(m_notificationStack.begin(), m_notificationStack.end(), mission) ==
        m_notificationStack.end())
        m_notificationStack.push_back(std::move(mission));
    UnstackNotifications();
}

void MissionManager::UnstackNotifications()
{
    // Takes at most one announcement per call and leaves m_canNotify alone; the rest wait until
    // SetCanNotify(true) or the next AddCompletedMission.
    if (m_notificationStack.empty() || !m_canNotify)
        return;
    Mission mission = std::move(m_notificationStack.front());
    m_notificationStack.pop_front();
    if (UIManager* views = UIManager::Instance())
        views->OpenViewAdditive("mission_notification", mission);
}

void MissionManager::SetCanNotify(bool canNotify)
{
    m_canNotify = canNotify;
    if (canNotify)
        UnstackNotifications();
}

std::string MissionManager::TimeToNextMissions() const
{
    using namespace std::chrono;
    // The sign is split off so that the fields are not negative one by one. 3,725,000 ms gives
    // 01:02:05, and hours wrap at 24, so 25 hours show as 01.
    const auto span = m_timeToNextMissions < milliseconds{0} ? -m_timeToNextMissions : m_timeToNextMissions;
    return fmt::format("{}{:02}:{:02}:{:02}", m_timeToNextMissions < milliseconds{0} ? "-" : "",
                       duration_cast<hours>(span).count() % 24, duration_cast<minutes>(span).count() % 60,
                       duration_cast<seconds>(span).count() % 60);
}

void MissionManager::OnUpdate()
{
    PlayerMissions* missions = LoadedMissions();
    if (!missions)
        return;
    m_timeToNextMissions = std::chrono::duration_cast<std::chrono::milliseconds>(
        missions->NextMissionsTime() - engine::DeviceServices::Current()->GetWallClock().Now());
    if (m_timeToNextMissions.count() > 0)
        return;
    // The next time is moved on before the top-up. CreateMissions only fills the gaps, so missions
    // the player still holds are kept.
    missions->UpdateNextMissionsTime();
    CreateMissions();
}

} // namespace morsel
