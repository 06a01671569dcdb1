/*
 * Shows one mission in a row and pays it out when claimed. Refresh fills a row that can offer its
 * gift, SetupNotification fills one without the gift, and SetupTimer turns a row into a countdown
 * that OnUpdate rewrites. They share the same labels, so each sets the description's place again.
 * Progress is read from the player's missions on demand and isn't stored here, and a tap on the
 * gift checks it once more before paying.
 */
#include "screens/cells/MissionCell.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/content/CurrencyTypeUtils.h"
#include "foundation/content/Localize.h"
#include "foundation/content/MissionData.h"
#include "progress/MissionManager.h"
#include "progress/PlayerMissions.h"
#include "progress/RewardManager.h"
#include "screens/Feedback.h"
#include "screens/widgets/Gift.h"

#include <fmt/format.h>

namespace morsel {

void MissionCell::OnCreate()
{
    engine::Object& object = GetObject();
    m_descriptionText = &object.Get<engine::Label>("DescriptionText");
    // Read before PlaceDescription can move it, so that a row that was a countdown can get its
    // layout back.
    m_descriptionBottom = m_descriptionText->GetObject().Rect().OffsetMin().y;
    m_completionText = &object.Get<engine::Label>("CompletionText");
    m_rewardText = &object.Get<engine::Label>("RewardText");
    m_rewardButton = &object.Get<Gift>("RewardButton");
    m_shinyEffect = object.GetComponent<engine::Image>();
    m_claim = object.Get<engine::Button>("RewardButton").OnClick.Subscribe([this] { OnRewardButton(); });
}

int MissionCell::Progress() const
{
    return m_mission ? feedback::Player<PlayerMissions>().GetProgression(m_mission) : 0;
}

void MissionCell::PlayShine()
{
    if (m_shinyEffect)
        m_shinyEffect->PlayShine();
}

// The countdown stands alone in the middle of its row; a mission's text stands above its progress.
void MissionCell::PlaceDescription(bool alone)
{
    engine::RectTransform& rect = m_descriptionText->GetObject().Rect();
    // Alone, the bottom offset mirrors the top one: a top at -12 gives a bottom at 12, equal
    // margins on both sides.
    rect.SetOffsetMin({rect.OffsetMin().x, alone ? -rect.OffsetMax().y : m_descriptionBottom});
}

// The currency and amount the mission pays, or nothing on an empty row.
void MissionCell::ShowReward()
{
    m_rewardText->GetObject().SetActive(m_mission != nullptr);
    if (m_mission)
        m_rewardText->SetText(fmt::format("{}{}", CurrencyTypeUtils::GetEmoji(m_mission->CurrencyType),
                                          m_mission->RewardAmount));
}

void MissionCell::Refresh(std::shared_ptr<const MissionData> mission)
{
    // Ends a countdown, so SetupTimer has to be called after Refresh, not before.
    m_isTimer = false;
    PlaceDescription(false);
    m_mission = std::move(mission);
    const bool hasMission = m_mission != nullptr;
    m_descriptionText->GetObject().SetActive(hasMission);
    ShowReward();
    if (!hasMission) {
        m_completionText->GetObject().SetActive(false);
        m_rewardButton->GetObject().SetActive(false);
        return;
    }
    const int progress = Progress();
    // Reaching the amount is enough: 5 of 5 and 7 of 5 both swap the progress text for the gift.
    const bool complete = progress >= m_mission->Amount;
    m_descriptionText->SetText(m_mission->Description);
    m_completionText->SetText(fmt::format("{}/{}", progress, m_mission->Amount));
    m_completionText->GetObject().SetActive(!complete);
    m_rewardButton->GetObject().SetActive(complete);
    if (complete) {
        PlayShine();
        m_rewardButton->SetOpen(false);
    }
}

void MissionCell::SetupNotification(std::shared_ptr<const MissionData> mission)
{
    PlaceDescription(false);
    m_mission = std::move(mission);
    // The banner can't be claimed from, so a complete mission keeps its progress text here and
    // just shines.
    m_rewardButton->GetObject().SetActive(false);
    const bool hasMission = m_mission != nullptr;
    m_descriptionText->GetObject().SetActive(hasMission);
    m_completionText->GetObject().SetActive(hasMission);
    ShowReward();
    if (hasMission) {
        const int progress = Progress();
        m_descriptionText->SetText(m_mission->Description);
        m_completionText->SetText(fmt::format("{}/{}", progress, m_mission->Amount));
        if (progress >= m_mission->Amount)
            PlayShine();
    }
    m_isTimer = false;
}

void MissionCell::SetupTimer()
{
    // Leaves the other labels and the gift as they are; a Refresh with no mission hides them
    // beforehand.
    m_isTimer = true;
    PlaceDescription(true);
    m_descriptionText->GetObject().SetActive(true);
}

void MissionCell::OnUpdate()
{
    if (!m_isTimer)
        return;
    const MissionManager* missions = MissionManager::Instance();
    m_descriptionText->SetText(Localize({"Missions.Next", {missions ? missions->TimeToNextMissions() : ""}}));
}

void MissionCell::OnRewardButton()
{
    if (!m_mission || Progress() < m_mission->Amount)
        return;
    // An own copy keeps the mission alive through the calls below, even if one of them refills
    // this row.
    const std::shared_ptr<const MissionData> mission = m_mission;
    m_rewardButton->SetOpen(true);
    if (RewardManager* rewards = RewardManager::Instance())
        rewards->GetCurrencyReward(mission->CurrencyType, mission->RewardAmount);
    feedback::Player<PlayerMissions>().RemoveMission(mission);
    // Raised after payment and removal, so listeners run when the claim is done.
    OnMissionComplete.Raise(this);
    feedback::Selection();
}

} // namespace morsel
