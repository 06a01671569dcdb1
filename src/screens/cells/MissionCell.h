#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

#include <memory>

namespace engine {
class Image;
class Label;
} // namespace engine

namespace morsel {

struct MissionData;
class Gift;

// A row of the missions: a mission with its progress, or once complete the gift that claims
// its reward; an empty row, or the row counting down to the next missions.
//
// Children: "DescriptionText", "CompletionText", "RewardText" (labels: what to do, how far it
// is, what it pays), "RewardButton" (a gift); an image on its own object, whose shine sweeps over
// a complete mission.
class MissionCell : public engine::Component
{
public:
    // Raised when the row's reward was claimed.
    static inline engine::Event<MissionCell*> OnMissionComplete;

    MissionCell() = default;
    MissionCell(const MissionCell& other) : Component(other) {}

    void OnCreate() override;
    void OnUpdate() override;

    // A row of the missions popup; none empties it.
    void Refresh(std::shared_ptr<const MissionData> mission);
    // The row of the completion banner.
    void SetupNotification(std::shared_ptr<const MissionData> mission);
    // Makes the row the countdown to the next missions.
    void SetupTimer();
    void OnRewardButton();

    const std::shared_ptr<const MissionData>& Mission() const { return m_mission; }
    bool IsTimer() const { return m_isTimer; }

private:
    int Progress() const;
    void PlayShine();
    void ShowReward();
    void PlaceDescription(bool alone);

    engine::Label* m_descriptionText = nullptr;
    // Where the description ends above the progress, as the row's layout placed it.
    float m_descriptionBottom = 0;
    engine::Label* m_completionText = nullptr;
    engine::Label* m_rewardText = nullptr;
    Gift* m_rewardButton = nullptr;
    std::shared_ptr<const MissionData> m_mission;
    bool m_isTimer = false;
    engine::Image* m_shinyEffect = nullptr;
    engine::Subscription m_claim;
};

} // namespace morsel
