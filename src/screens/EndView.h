#pragma once

#include "engine/core/Event.h"
#include "foundation/presentation/UIView.h"

namespace engine {
class Label;
}

namespace morsel {

// The result of a level, "success" or "fail" (the same class, told apart on the scene): the
// level, the chef, clients fed, turns used and what the clients dropped. Once shown it grants
// the level-end experience, or at the end of the first-run tutorial moves the tutorial on.
// Closing it goes home.
//
// Children: "Popup/TitleContainer/Title", "Popup/TitleContainer/Title/Difficulty",
// "Popup/ChefContainer/Content/Value", "Popup/ClientsContainer/Content/Value",
// "Popup/TurnsContainer/Content/Value", and under "Popup/RevenueContainer/Content/ValueContainer/"
// "CardValue", "DiamondValue" and "CoinValue"; the buttons "Background" and
// "Popup/BottomButtons/ContinueButton" close it. An Animator on the view may raise "Stamp".
class EndView final : public UIView
{
public:
    EndView() = default;
    EndView(const EndView& other) : UIView(other), m_isSuccess(other.m_isSuccess) {}

    // Authored on the scene.
    bool IsSuccess() const { return m_isSuccess; }
    void SetIsSuccess(bool success) { m_isSuccess = success; }

    void Initialize() override;
    void Open(std::any parameters) override;
    void Close() override;
    void OpenComplete() override;

    // The stamp moment of the appear animation.
    void StampHaptic();

    // The experience a level's end grants: the world's multiplier times the amount for a win or
    // a loss, doubled in hard mode, rounded half to even.
    static int LevelExperience(float xpMultiplier, bool success, bool hardMode);

private:
    bool m_isSuccess = false;
    engine::Label* m_titleText = nullptr;
    engine::Label* m_difficultyText = nullptr;
    engine::Label* m_playerNameText = nullptr;
    engine::Label* m_clientsText = nullptr;
    engine::Label* m_turnsText = nullptr;
    engine::Label* m_revenueCardsText = nullptr;
    engine::Label* m_revenueDiamondsText = nullptr;
    engine::Label* m_revenueCoinsText = nullptr;
    engine::Subscription m_backgroundClick;
    engine::Subscription m_continueClick;
    engine::Subscription m_stamp;
};

} // namespace morsel
