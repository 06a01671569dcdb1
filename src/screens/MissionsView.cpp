/*
 * Lists the player's missions in a fixed set of rows and sells a new set for diamonds. Refresh
 * redraws the rows from PlayerMissions and runs on Open, after a mission is completed and after a
 * paid refresh. The refresh button only opens a message: a confirmation if the player can pay,
 * otherwise an offer to visit the shop. The payment itself happens in RefreshMissions, once
 * confirmed.
 */
#include "screens/MissionsView.h"

#include "engine/core/Object.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/DeviceServices.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "foundation/content/Constants.h"
#include "foundation/content/CurrencyTypeUtils.h"
#include "foundation/content/Localize.h"
#include "progress/MissionManager.h"
#include "progress/PlayerCurrency.h"
#include "progress/PlayerMissions.h"
#include "screens/CloseButton.h"
#include "screens/Feedback.h"
#include "screens/MessageContent.h"
#include "screens/cells/MissionCell.h"

#include <fmt/format.h>

namespace morsel {
namespace {

// The button and the confirmation both take their price from here, so they cannot disagree.
std::string RefreshPrice()
{
    return fmt::format("{}{}", CurrencyTypeUtils::GetEmoji(CurrencyType::DIAMOND),
                       Constants::MISSION_REFRESH_COST);
}

} // namespace

void MissionsView::Initialize()
{
    // Passing true takes in inactive rows too. The order of this list decides which row shows
    // which mission.
    GetObject().Get("Popup/Content/MissionContainer").GetComponentsInChildren(m_missionCells, true);
    m_refreshText = &GetObject().Get<engine::Label>("Popup/RefreshButton/Text");
    m_refreshClick = GetObject().Get<engine::Button>("Popup/RefreshButton").OnClick.Subscribe([this] {
        OnRefreshButton();
    });
    m_backgroundClick =
        GetObject().Get<engine::Button>("Background").OnClick.Subscribe([this] { OnBackgroundClose(); });
    m_closeClick = WireCloseButton(GetObject(), [this] { OnBackgroundClose(); });
}

void MissionsView::Open(std::any parameters)
{
    UIView::Open(std::move(parameters));
    Refresh();
    m_refreshText->SetText(Localize({"Missions.Refresh", {RefreshPrice()}}));
    m_missionComplete =
        MissionCell::OnMissionComplete.Subscribe([this](MissionCell* cell) { OnMissionComplete(cell); });
}

void MissionsView::Close()
{
    UIView::Close();
    m_missionComplete = {};
}

void MissionsView::Refresh()
{
    const auto missions = feedback::Player<PlayerMissions>().GetMissions();
    // With four rows and two missions, rows 0 and 1 show missions, row 2 shows the countdown and
    // row 3 is hidden. When there are as many missions as rows, no countdown appears.
    for (std::size_t i = 0; i < m_missionCells.size(); ++i) {
        // Past the countdown a row would show an empty frame: it stays hidden until missions fill it.
        m_missionCells[i]->GetObject().SetActive(i <= missions.size());
        if (i < missions.size()) {
            m_missionCells[i]->Refresh(missions[i]);
            continue;
        }
        // The row is cleared of its old mission before it can become the countdown.
        m_missionCells[i]->Refresh(nullptr);
        if (i == missions.size())
            m_missionCells[i]->SetupTimer();
    }
}

// The cell is not needed: a finished mission can shift the others, so all rows are read again.
void MissionsView::OnMissionComplete(MissionCell* /*cell*/)
{
    Refresh();
}

void MissionsView::OnRefreshButton()
{
    // This check only chooses the message to show; no diamonds are taken yet.
    if (feedback::Player<PlayerCurrency>().CanUse(CurrencyType::DIAMOND, Constants::MISSION_REFRESH_COST)) {
        feedback::OpenPopup("message",
                            MessageContent(Localize({"Missions.Refresh.Confirm", {RefreshPrice()}}),
                                           [this] { RefreshMissions(); }));
        return;
    }
    feedback::OpenPopup(
        "message",
        MessageContent(Localize({"Message.NotEnough.Shop",
                                 {std::string(CurrencyTypeUtils::GetEmoji(CurrencyType::DIAMOND))}}),
                       [] { feedback::OpenPopup("shop", false); }));
}

// The confirmation's action: the price is asked again, as the balance may have moved since.
void MissionsView::RefreshMissions()
{
    auto& currency = feedback::Player<PlayerCurrency>();
    if (!currency.CanUse(CurrencyType::DIAMOND, Constants::MISSION_REFRESH_COST))
        return;
    // The order matters: pay, let the manager change the missions, then redraw, as an earlier
    // Refresh would show the old ones.
    currency.Remove(CurrencyType::DIAMOND, Constants::MISSION_REFRESH_COST);
    if (MissionManager* missions = MissionManager::Instance())
        missions->RefreshMissions();
    Refresh();
    if (engine::DeviceServices* services = engine::DeviceServices::Current())
        services->GetAnalytics().LogEvent(engine::Analytics::kSpendVirtualCurrency,
                                          {{"type", std::string("refresh_missions")}});
}

// The background and the close button share this handler.
void MissionsView::OnBackgroundClose()
{
    Close();
    feedback::Selection();
}

} // namespace morsel
