/*
 * Shows a mission banner that closes after a delay or on a tap. Notifications are barred from the
 * start of Open until CloseComplete, so the next banner waits for this one to be gone.
 */
#include "screens/MissionNotificationView.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "foundation/content/MissionData.h"
#include "progress/MissionManager.h"
#include "screens/Feedback.h"
#include "screens/cells/MissionCell.h"

namespace morsel {
namespace {

void SetCanNotify(bool canNotify)
{
    if (MissionManager* missions = MissionManager::Instance())
        missions->SetCanNotify(canNotify);
}

} // namespace

void MissionNotificationView::Initialize()
{
    m_missionCell = &GetObject().Get<MissionCell>("SafeArea/Popup/MissionCell");
    m_click = GetObject().Get<engine::Button>("SafeArea/Popup").OnClick.Subscribe([this] { OnButton(); });
}

void MissionNotificationView::Open(std::any parameters)
{
    SetCanNotify(false);
    UIView::Open(std::move(parameters));
    // Other parameters leave the row untouched and play no sound, but the banner still closes on
    // time.
    if (const auto* mission = std::any_cast<std::shared_ptr<const MissionData>>(&Parameters())) {
        m_missionCell->SetupNotification(*mission);
        feedback::Sound("sfx_notification");
    }
}

void MissionNotificationView::OpenComplete()
{
    UIView::OpenComplete();
    // The delay, 2 seconds by default, counts from the end of the opening.
    m_scheduledClose = StartRoutine(CloseLater(m_duration));
}

engine::Routine MissionNotificationView::CloseLater(float seconds)
{
    co_await engine::WaitSeconds{seconds};
    Close();
}

void MissionNotificationView::OnButton()
{
    if (!IsOpened())
        return;
    // Stopping the countdown keeps it from calling Close a second time.
    StopRoutine(m_scheduledClose);
    Close();
}

void MissionNotificationView::CloseComplete()
{
    UIView::CloseComplete();
    SetCanNotify(true);
}

} // namespace morsel
