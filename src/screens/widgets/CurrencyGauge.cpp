/*
 * Keeps a label in step with one currency of the player. Setup shows the current amount and
 * subscribes to changes, which then count up or down through SetAmount, and Disable ends the
 * subscriptions. Energy has extra rules: it shows a maximum and a refill countdown, and once
 * unlimited its parent is hidden and amounts are ignored.
 */
#include "screens/widgets/CurrencyGauge.h"

#include "engine/core/Object.h"
#include "engine/platform/DeviceServices.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "foundation/content/Constants.h"
#include "progress/PlayerCurrency.h"
#include "progress/PlayerData.h"
#include "progress/PlayerDataTime.h"

#include <fmt/format.h>

namespace morsel {
namespace {

constexpr float kCountSeconds = 0.2f;
constexpr std::int32_t kDevelopmentGift = 100;

PlayerCurrency* Purse()
{
    return PlayerData::Part<PlayerCurrency>();
}

} // namespace

void CurrencyGauge::OnCreate()
{
    m_text = &GetObject().Get<engine::Label>("Text");
    m_refillText = &GetObject().Get<engine::Label>("RefillText");
    if (auto* button = GetObject().GetComponent<engine::Button>())
        m_click = button->OnClick.Subscribe([this] { OnButton(); });
}

void CurrencyGauge::Setup()
{
    PlayerCurrency* purse = Purse();
    if (!purse)
        return;
    engine::Object* parent = GetObject().Parent();
    if (m_currency == CurrencyType::ENERGY) {
        m_maxAmount = Constants::ENERGY_MAX;
        if (purse->IsEnergyUnlimited()) {
            SetUnlimited();
            // No subscription is made on this path, as an unlimited amount has no changes to show.
            return;
        }
        if (parent)
            parent->SetActive(true);
        m_unlimitedEnabled = PlayerCurrency::OnUnlimitedEnergyEnabled.Subscribe([this] { SetUnlimited(); });
    } else {
        // Not above zero, so ShowAmount leaves the maximum out: 40 instead of 40/50.
        m_maxAmount = -1;
    }
    m_currencyChanged = PlayerCurrency::OnCurrencyChanged.Subscribe(
        [this](CurrencyType currency, std::int32_t amount) { OnCurrencyChanged(currency, amount); });
    SetAmount(purse->Get(m_currency), false);
}

void CurrencyGauge::Disable()
{
    m_currencyChanged.Reset();
    m_unlimitedEnabled.Reset();
}

void CurrencyGauge::OnCurrencyChanged(CurrencyType currency, std::int32_t amount)
{
    if (currency == m_currency)
        SetAmount(amount, true);
}

void CurrencyGauge::SetAmount(std::int32_t amount, bool animated)
{
    if (m_isUnlimited)
        return;
    // A new amount replaces a count still running, which would otherwise go on writing old
    // numbers.
    engine::Tweens::Kill(*m_text);
    if (!animated) {
        ShowAmount(amount);
    } else {
        // From the amount last set, not from the number on screen.
        m_shownAmount = m_amount;
        engine::Tweens::To<std::int32_t>(
            *m_text, [this] { return m_shownAmount; },
            [this](std::int32_t shown) {
                m_shownAmount = shown;
                ShowAmount(shown);
            },
            amount, kCountSeconds)
            .SetLink(*this)
            .OnComplete([this, amount] { ShowAmount(amount); });
    }
    // Set last, because the count starts from the old value: going from 100 to 150, an earlier
    // assignment would start it at 150.
    m_amount = amount;
}

void CurrencyGauge::ShowAmount(std::int32_t amount)
{
    m_text->SetText(m_maxAmount > 0 ? fmt::format("{}/{}", amount, m_maxAmount) : fmt::format("{}", amount));
}

void CurrencyGauge::SetUnlimited()
{
    m_isUnlimited = true;
    engine::Tweens::Kill(*m_text);
    m_text->SetText("-");
    // Later changes of the currency no longer reach the gauge.
    Disable();
    if (engine::Object* parent = GetObject().Parent())
        parent->SetActive(false);
}

void CurrencyGauge::OnUpdate()
{
    if (m_currency != CurrencyType::ENERGY)
        return;
    const PlayerCurrency* purse = Purse();
    // NotScheduled marks that no refill is due, and the countdown is then hidden.
    const bool pending = purse && purse->NextEnergyRefillTime() != PlayerDataTime::NotScheduled();
    m_refillText->GetObject().SetActive(pending);
    if (pending)
        m_refillText->SetText(purse->TimeToNextEnergy());
}

void CurrencyGauge::OnButton()
{
    // Taps add currency in development builds; without device services the build counts as a
    // normal one and the tap does nothing.
    const engine::DeviceServices* services = engine::DeviceServices::Current();
    if (!services || !services->GetDeviceInfo().IsDevelopmentBuild())
        return;
    if (PlayerCurrency* purse = Purse())
        purse->Add(m_currency, kDevelopmentGift);
}

} // namespace morsel
