#pragma once

#include "engine/core/Event.h"
#include "foundation/presentation/UIView.h"

namespace morsel {

class MissionCell;

// The "mission_notification" banner: one mission just completed, opened by the mission
// manager with a std::shared_ptr<const MissionData>. It closes by itself after a while or
// when tapped, and only then lets the manager show the next one.
//
// Children: "SafeArea/Popup" (the banner, a button) with "MissionCell" (a mission row).
class MissionNotificationView final : public UIView
{
public:
    MissionNotificationView() = default;
    MissionNotificationView(const MissionNotificationView& other)
        : UIView(other), m_duration(other.m_duration)
    {
    }

    // Authored on the scene: seconds the banner stays.
    void SetDuration(float seconds) { m_duration = seconds; }

    void Initialize() override;
    void Open(std::any parameters) override;
    void OpenComplete() override;
    void CloseComplete() override;

    void OnButton();

private:
    engine::Routine CloseLater(float seconds);

    float m_duration = 2;
    MissionCell* m_missionCell = nullptr;
    engine::RoutineHandle m_scheduledClose;
    engine::Subscription m_click;
};

} // namespace morsel
