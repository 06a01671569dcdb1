#pragma once

#include "engine/core/Event.h"
#include "foundation/content/CurrencyTypeUtils.h"
#include "foundation/presentation/UIView.h"

#include <cstdint>
#include <vector>

namespace engine {
class Label;
}

namespace morsel {

// The energy offer, opened when a level's start costs more energy than the player has: one
// point for a rewarded video, or five for diamonds. It never starts the level itself.
//
// Children: "Popup/Text", "Popup/VideoButton" (with "Text"), "Popup/DiamondButton" (with
// "Text"), and "Background" (the closing shade); all three are buttons.
class MessageEnergyView : public UIView
{
public:
    MessageEnergyView() = default;
    MessageEnergyView(const MessageEnergyView& other) : UIView(other) {}

    void Initialize() override;
    void Open(std::any parameters) override;
    void Close() override;

    void OnVideoButton();
    void OnDiamondButton();
    void OnBackgroundClose();
    void OnCurrencyChanged(CurrencyType currency, std::int32_t amount);
    void OnRewardedAdShowComplete();

private:
    void ShowPrice(std::int32_t diamonds);

    engine::Label* m_text = nullptr;
    engine::Label* m_videoText = nullptr;
    engine::Label* m_diamondText = nullptr;
    engine::Subscription m_currencyChanged;
    engine::Subscription m_adComplete;
    std::vector<engine::Subscription> m_buttons;
};

} // namespace morsel
