#pragma once

#include "engine/core/Event.h"
#include "foundation/content/CurrencyTypeUtils.h"
#include "foundation/presentation/UIView.h"

#include <cstdint>

namespace engine {
class Label;
}

namespace morsel {

// The continue offer, "message_fail", shown at a level's first failure: more turns for a video
// or for diamonds. Declining it shows the "fail" result.
//
// Children: "Popup/Text", the buttons "Popup/VideoButton" and "Popup/DiamondButton" with their
// "Text", "Popup/CloseButton" (declines) and "Background" (dismisses).
class MessageFailView final : public UIView
{
public:
    MessageFailView() = default;
    MessageFailView(const MessageFailView& other) : UIView(other) {}

    void Initialize() override;
    void Open(std::any parameters) override;
    void Close() override;

    // Bound in the scene.
    void OnVideoButton();
    void OnDiamondButton();
    void OnCloseButton();
    void OnBackgroundClose();

    // While open.
    void OnCurrencyChanged(CurrencyType currency, std::int32_t amount);
    void OnRewardedAdShowComplete();

private:
    void WriteDiamondText(std::int32_t diamonds);

    engine::Label* m_text = nullptr;
    engine::Label* m_videoText = nullptr;
    engine::Label* m_diamondText = nullptr;
    engine::Subscription m_videoClick;
    engine::Subscription m_diamondClick;
    engine::Subscription m_closeClick;
    engine::Subscription m_backgroundClick;
    engine::Subscription m_currencyChanged;
    engine::Subscription m_adShowComplete;
};

} // namespace morsel
