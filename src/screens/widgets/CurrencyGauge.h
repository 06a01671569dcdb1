#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "foundation/content/CurrencyTypeUtils.h"

#include <cstdint>

namespace engine {
class Label;
}

namespace morsel {

// One of the home screen's purses: coins, diamonds, or energy out of its cap with the time to
// its next point. Subscribed from Setup to Disable. Its button adds 100 in development builds.
//
// Children: "Text" and "RefillText" (labels); a button on its own object, if any.
class CurrencyGauge : public engine::Component
{
public:
    CurrencyGauge() = default;
    CurrencyGauge(const CurrencyGauge& other) : Component(other), m_currency(other.m_currency) {}

    // Authored on the scene.
    CurrencyType Currency() const { return m_currency; }
    void SetCurrency(CurrencyType currency) { m_currency = currency; }

    void OnCreate() override;
    void OnUpdate() override;

    // Shows the player's amount and follows its changes; an unlimited energy gauge hides.
    void Setup();
    void Disable();

    void SetAmount(std::int32_t amount, bool animated);
    void SetUnlimited();
    void OnCurrencyChanged(CurrencyType currency, std::int32_t amount);
    void OnButton();

private:
    void ShowAmount(std::int32_t amount);

    CurrencyType m_currency = CurrencyType::COIN;
    engine::Label* m_text = nullptr;
    engine::Label* m_refillText = nullptr;
    std::int32_t m_amount = 0;
    std::int32_t m_shownAmount = 0; // the tween's own copy
    std::int32_t m_maxAmount = -1;
    bool m_isUnlimited = false;
    engine::Subscription m_currencyChanged;
    engine::Subscription m_unlimitedEnabled;
    engine::Subscription m_click;
};

} // namespace morsel
