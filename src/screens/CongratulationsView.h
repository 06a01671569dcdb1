#pragma once

#include "engine/core/Event.h"
#include "foundation/content/TutorialPhaseData.h"
#include "foundation/presentation/UIView.h"

namespace engine {
class RectTransform;
class Typewriter;
} // namespace engine

namespace morsel {

// The "congratulations" popup, once the last world is passed: pages through the messages of
// its own phase with the game's time stopped, then marks itself shown and grants a profile
// picture.
//
// Children: "SafeArea/Popup" with "Text" (a typewriter label), and "Button" (a full-screen
// button).
class CongratulationsView final : public UIView
{
public:
    // The profile picture granted on closing.
    static constexpr std::string_view kRewardProfile = "03_robot";

    CongratulationsView() = default;
    CongratulationsView(const CongratulationsView& other) : UIView(other), m_phase(other.m_phase) {}

    // Authored on the scene.
    void SetPhase(TutorialPhaseData phase) { m_phase = std::move(phase); }

    void Initialize() override;
    void Open(std::any parameters) override;
    void OpenComplete() override;
    void Close() override;

    void RefreshView();
    void OnClick();

private:
    TutorialPhaseData m_phase;
    engine::Typewriter* m_text = nullptr;
    engine::RectTransform* m_popup = nullptr;
    int m_currentMessage = 0;
    int m_currentStepIndex = 0;
    TutorialStep m_currentStep;
    engine::Subscription m_click;
};

} // namespace morsel
