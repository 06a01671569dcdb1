/*
 * Offers energy in a popup by two routes, a rewarded video or a payment in diamonds. Open writes
 * the texts and then listens for balance changes and finished ads until Close. The video button
 * only requests an ad, and the energy is granted when the completion event arrives; the diamond
 * button pays and grants in one go. Both routes finish by having UIManager close this view by its
 * id.
 */
#include "screens/MessageEnergyView.h"

#include "engine/core/Object.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/DeviceServices.h"
#include "engine/ui/Label.h"
#include "foundation/content/Constants.h"
#include "foundation/content/Localize.h"
#include "foundation/presentation/HapticManager.h"
#include "foundation/presentation/UIManager.h"
#include "progress/AdsManager.h"
#include "progress/PlayerCurrency.h"
#include "progress/PlayerData.h"
#include "progress/RewardManager.h"
#include "screens/MessageContent.h"
#include "screens/widgets/ButtonBinding.h"

#include <fmt/format.h>

namespace morsel {

void MessageEnergyView::Initialize()
{
    engine::Object& root = GetObject();
    m_text = &root.Get<engine::Label>("Popup/Text");
    m_videoText = &root.Get<engine::Label>("Popup/VideoButton/Text");
    m_diamondText = &root.Get<engine::Label>("Popup/DiamondButton/Text");
    // Button subscriptions are appended and kept for the view's life, so a second Initialize would
    // bind each handler twice.
    m_buttons.push_back(BindButton(root, "Popup/VideoButton", [this] { OnVideoButton(); }));
    m_buttons.push_back(BindButton(root, "Popup/DiamondButton", [this] { OnDiamondButton(); }));
    m_buttons.push_back(BindButton(root, "Background", [this] { OnBackgroundClose(); }));
}

void MessageEnergyView::Open(std::any parameters)
{
    UIView::Open(std::move(parameters));
    m_text->SetText(Localize({"MessageEnergy.Message", {std::string("<sprite=2>")}}));
    // Without a purse the balance is shown as 0.
    const auto* purse = PlayerData::Part<PlayerCurrency>();
    ShowPrice(purse ? purse->Get(CurrencyType::DIAMOND) : 0);
    m_currencyChanged = PlayerCurrency::OnCurrencyChanged.Subscribe(
        [this](CurrencyType currency, std::int32_t amount) { OnCurrencyChanged(currency, amount); });
    m_adComplete = AdsManager::OnRewardedAdShowComplete.Subscribe([this] { OnRewardedAdShowComplete(); });
}

void MessageEnergyView::Close()
{
    // The two event subscriptions end here, so a finished ad or a balance change has no effect on
    // a closed popup.
    UIView::Close();
    m_currencyChanged.Reset();
    m_adComplete.Reset();
}

// The order of the arguments is what the localized text relies on: energy gained, price, then the
// diamonds the player holds.
void MessageEnergyView::ShowPrice(std::int32_t diamonds)
{
    m_diamondText->SetText(Localize({"MessageEnergy.Diamonds",
                                     {fmt::format("<sprite=2>{}", Constants::ENERGY_DIAMOND_BONUS),
                                      fmt::format("<sprite=1>{}", Constants::ENERGY_DIAMOND_COST),
                                      fmt::format("<sprite=1>{}", diamonds)}}));
}

// Nothing is granted here: an ad that does not complete gives no energy.
void MessageEnergyView::OnVideoButton()
{
    if (AdsManager* ads = AdsManager::Instance())
        ads->ShowRewardedAd(Constants::REWARDED_VIDEO_PLACEMENT_ENERGY);
}

void MessageEnergyView::OnRewardedAdShowComplete()
{
    RewardManager::Instance()->GetCurrencyReward(CurrencyType::ENERGY, Constants::ENERGY_VIDEO_BONUS);
    UIManager::Instance()->CloseView(Id());
}

void MessageEnergyView::OnDiamondButton()
{
    auto* purse = PlayerData::Part<PlayerCurrency>();
    // A missing purse counts as too few diamonds. The message opens on top and this offer stays
    // open beneath it, so the player can visit the shop and try again.
    if (!purse || !purse->CanUse(CurrencyType::DIAMOND, Constants::ENERGY_DIAMOND_COST)) {
        UIManager::Instance()->OpenViewAdditive(
            "message", MessageContent(Localize({"Message.NotEnough.Shop", {std::string("<sprite=1>")}}),
                                      [] { UIManager::Instance()->OpenViewAdditive("shop", false); }));
        return;
    }
    // The price is taken only after CanUse has agreed, and before the energy is given.
    purse->Remove(CurrencyType::DIAMOND, Constants::ENERGY_DIAMOND_COST);
    RewardManager::Instance()->GetCurrencyReward(CurrencyType::ENERGY, Constants::ENERGY_DIAMOND_BONUS);
    UIManager::Instance()->CloseView(Id());
    if (engine::DeviceServices* services = engine::DeviceServices::Current())
        services->GetAnalytics().LogEvent(engine::Analytics::kSpendVirtualCurrency,
                                          {{"type", std::string("add_energy")}});
}

void MessageEnergyView::OnCurrencyChanged(CurrencyType currency, std::int32_t amount)
{
    // The amount is used as the new balance, not as a difference; other currencies do not appear
    // in this text.
    if (currency == CurrencyType::DIAMOND)
        ShowPrice(amount);
}

void MessageEnergyView::OnBackgroundClose()
{
    UIManager::Instance()->CloseView(Id());
    if (HapticManager* haptics = HapticManager::Instance())
        haptics->HapticSelection();
}

} // namespace morsel
