/*
 * Offers more turns after a failure, for a rewarded video or for diamonds. Button handlers are
 * bound once in Initialize, while the balance and ad events are followed only from Open to Close.
 * Either route adds turns to LevelManager, records how they were obtained and closes the view. The
 * video route does so when the completion event arrives, the diamond route directly in its button
 * handler.
 */
#include "screens/MessageFailView.h"

#include "engine/core/Object.h"
#include "engine/platform/DeviceServices.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "foundation/content/Constants.h"
#include "foundation/content/Localize.h"
#include "foundation/presentation/HapticManager.h"
#include "foundation/presentation/UIManager.h"
#include "play/LevelManager.h"
#include "progress/AdsManager.h"
#include "progress/PlayerCurrency.h"
#include "progress/PlayerData.h"
#include "screens/MessageContent.h"

#include <fmt/format.h>

namespace morsel {
namespace {

// One tag serves the price, the balance and the not-enough message, so they show the same icon.
constexpr const char* kDiamondTag = "<sprite=1>";

} // namespace

void MessageFailView::Initialize()
{
    m_text = &GetObject().Get<engine::Label>("Popup/Text");
    m_videoText = &GetObject().Get<engine::Label>("Popup/VideoButton/Text");
    m_diamondText = &GetObject().Get<engine::Label>("Popup/DiamondButton/Text");
    const engine::Object& root = GetObject();
    // These four subscriptions are members that Close leaves alone, so the buttons still work when
    // the view is opened again.
    m_videoClick =
        root.Get<engine::Button>("Popup/VideoButton").OnClick.Subscribe([this] { OnVideoButton(); });
    m_diamondClick =
        root.Get<engine::Button>("Popup/DiamondButton").OnClick.Subscribe([this] { OnDiamondButton(); });
    m_closeClick =
        root.Get<engine::Button>("Popup/CloseButton").OnClick.Subscribe([this] { OnCloseButton(); });
    m_backgroundClick =
        root.Get<engine::Button>("Background").OnClick.Subscribe([this] { OnBackgroundClose(); });
}

void MessageFailView::Open(std::any parameters)
{
    UIView::Open(std::move(parameters));
    m_text->SetText(Localize({"MessageFail.Message", {}}));
    const PlayerCurrency* currency = PlayerData::Part<PlayerCurrency>();
    // A player without a currency part is shown a balance of 0.
    WriteDiamondText(currency ? currency->Get(CurrencyType::DIAMOND) : 0);
    m_currencyChanged = PlayerCurrency::OnCurrencyChanged.Subscribe(
        [this](CurrencyType type, std::int32_t amount) { OnCurrencyChanged(type, amount); });
    m_adShowComplete = AdsManager::OnRewardedAdShowComplete.Subscribe([this] { OnRewardedAdShowComplete(); });
}

void MessageFailView::Close()
{
    UIView::Close();
    // Once these are reset, an ad finishing later adds no turns through this view.
    m_currencyChanged.Reset();
    m_adShowComplete.Reset();
}

// Used for the first display and for each diamond change. The turns are passed as a number, the
// price and the balance as finished text with the icon in front.
void MessageFailView::WriteDiamondText(std::int32_t diamonds)
{
    m_diamondText->SetText(Localize({"MessageFail.Diamonds",
                                     {static_cast<float>(Constants::FAIL_DIAMOND_BONUS_TURNS),
                                      fmt::format("{}{}", kDiamondTag, Constants::FAIL_DIAMOND_COST),
                                      fmt::format("{}{}", kDiamondTag, diamonds)}}));
}

// Only starts the ad; the turns wait for OnRewardedAdShowComplete.
void MessageFailView::OnVideoButton()
{
    if (AdsManager* ads = AdsManager::Instance())
        ads->ShowRewardedAd(Constants::REWARDED_VIDEO_PLACEMENT_TURN);
}

void MessageFailView::OnRewardedAdShowComplete()
{
    LevelManager& level = *LevelManager::Instance();
    level.AddTurns(Constants::FAIL_VIDEO_BONUS_TURNS);
    // The level keeps separate flags for the two routes: this one for a watched video,
    // SetBoughtTurns for a purchase.
    level.SetWatchedAds(true);
    Close();
}

void MessageFailView::OnDiamondButton()
{
    PlayerCurrency* currency = PlayerData::Part<PlayerCurrency>();
    // The balance is checked before anything changes, so a refused purchase takes no diamonds and
    // adds no turns.
    if (currency && currency->CanUse(CurrencyType::DIAMOND, Constants::FAIL_DIAMOND_COST)) {
        currency->Remove(CurrencyType::DIAMOND, Constants::FAIL_DIAMOND_COST);
        LevelManager& level = *LevelManager::Instance();
        level.AddTurns(Constants::FAIL_DIAMOND_BONUS_TURNS);
        level.SetBoughtTurns(true);
        Close();
        // The event is logged after the turns are given and the view is closed, and is skipped
        // when there are no device services.
        if (engine::DeviceServices* services = engine::DeviceServices::Current())
            services->GetAnalytics().LogEvent(engine::Analytics::kSpendVirtualCurrency,
                                              {{"type", std::string("add_turns")}});
        return;
    }
    // The offer is not closed here. It waits under the message, and its balance text follows
    // diamonds gained in the meantime.
    UIManager::Instance()->OpenViewAdditive(
        "message", MessageContent(Localize({"Message.NotEnough.Shop", {std::string(kDiamondTag)}}),
                                  [] { UIManager::Instance()->OpenViewAdditive("shop", false); }));
}

// Declining leads to the "fail" view, which is opened before this one closes. OnBackgroundClose
// closes without opening it.
void MessageFailView::OnCloseButton()
{
    UIManager::Instance()->OpenViewAdditive("fail");
    Close();
}

void MessageFailView::OnBackgroundClose()
{
    Close();
    if (HapticManager* haptics = HapticManager::Instance())
        haptics->HapticSelection();
}

void MessageFailView::OnCurrencyChanged(CurrencyType currency, std::int32_t amount)
{
    // The amount is written as the whole balance, so it has to be the new total and not the
    // change.
    if (currency == CurrencyType::DIAMOND)
        WriteDiamondText(amount);
}

} // namespace morsel
