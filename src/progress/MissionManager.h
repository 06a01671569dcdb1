#pragma once

#include "foundation/content/MissionData.h"
#include "foundation/utils/Singleton.h"

#include <chrono>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace morsel {

// The mission templates, read once at start-up, the drawing of new missions, their top-up
// at every sixth hour of the local clock, and the queue of completed missions waiting for
// their announcement: one "mission_notification" popup at a time, each opened once the
// previous one has let CanNotify be true again.
class MissionManager : public Singleton<MissionManager>
{
public:
    MissionManager() = default;
    // A copy starts without templates and queue.
    MissionManager(const MissionManager& other) : Singleton(other) {}

    using Mission = std::shared_ptr<const MissionData>;

    // Appends a template for each record of "Data/missions", in file order. False, with the
    // templates left as they were and the reason logged, when the file cannot be used.
    bool Load();
    // The first template with that id, or none.
    std::shared_ptr<MissionData> GetMission(std::string_view id) const;
    const std::vector<std::shared_ptr<MissionData>>& AllMissions() const { return m_missionDatas; }

    // Draws missions until the player holds MISSION_COUNT.
    void CreateMissions();
    // Draws one mission from a template picked at random and gives it to the player. The
    // template keeps the target it drew.
    void CreateRandomMission();
    // Replaces every current mission, completed or not, with MISSION_COUNT new ones.
    void RefreshMissions();
    // Some current mission waits for its reward to be claimed.
    bool HasCompletedMissions() const;

    // Queues its announcement unless it is queued already.
    void AddCompletedMission(Mission mission);
    // Opens the first queued announcement while notifying is allowed.
    void UnstackNotifications();
    bool CanNotify() const { return m_canNotify; }
    // Allowing it again opens the next queued announcement.
    void SetCanNotify(bool canNotify);

    // "hh:mm:ss" until the next top-up.
    std::string TimeToNextMissions() const;

    // The top-up when the next missions time has come.
    void OnUpdate() override;

private:
    std::vector<std::shared_ptr<MissionData>> m_missionDatas;
    std::deque<Mission> m_notificationStack;
    std::chrono::milliseconds m_timeToNextMissions{0};
    bool m_canNotify = true;
};

} // namespace morsel
