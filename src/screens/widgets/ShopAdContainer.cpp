/*
 * Offers the rewarded video and pays for it when it completes. A tap asks AdsManager for the video
 * and pays nothing itself; the payment comes from the completion event, which Setup subscribes to
 * and OnDisable drops. What the button and description say is read from PlayerRewards at each
 * refresh, with no copy kept here.
 */
#include "screens/widgets/ShopAdContainer.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "foundation/content/Constants.h"
#include "foundation/content/Localize.h"
#include "foundation/presentation/UIManager.h"
#include "progress/AdsManager.h"
#include "progress/PlayerData.h"
#include "progress/PlayerRewards.h"
#include "progress/RewardManager.h"
#include "screens/MessageContent.h"

#include <algorithm>
#include <fmt/format.h>

namespace morsel {
namespace {

// WatchedAdsCount is read here as the videos still to be had: at 0 or below the offer waits.
// Without rewards data the answer is 0.
int VideosLeft()
{
    const auto* rewards = PlayerData::Part<PlayerRewards>();
    return rewards ? rewards->WatchedAdsCount() : 0;
}

} // namespace

void ShopAdContainer::OnCreate()
{
    m_descriptionText = &GetObject().Get<engine::Label>("Description");
    m_buttonText = &GetObject().Get<engine::Label>("DefaultButton/Text");
    m_click = GetObject().Get<engine::Button>("DefaultButton").OnClick.Subscribe([this] { OnButton(); });
}

void ShopAdContainer::Setup()
{
    RefreshText();
    // Dropped in OnDisable, so Setup has to be called again before a container that was disabled
    // pays. The click subscription, made in OnCreate, is not dropped there.
    m_adComplete = AdsManager::OnRewardedAdShowComplete.Subscribe([this] { OnRewardedAdShowComplete(); });
}

void ShopAdContainer::OnDisable()
{
    m_adComplete.Reset();
}

void ShopAdContainer::RefreshText()
{
    const int left = VideosLeft();
    // A video of another offer that pays out while the shop is open pays here too, past the
    // day's count; the button still reads what is left, never below none.
    m_buttonText->SetText(fmt::format("{}/{}", std::max(left, 0), Constants::AD_MAX));
    if (left <= 0)
        m_descriptionText->SetText(
            Localize({"Shop.Ad.NextVideos", {PlayerData::Part<PlayerRewards>()->TimeToNextAds()}}));
    else
        m_descriptionText->SetText(
            Localize({"Shop.Ad.Description", {fmt::format("<sprite=1>{}", Constants::AD_DIAMOND_REWARD)}}));
}

// The waiting time counts down on screen.
void ShopAdContainer::OnUpdate()
{
    if (VideosLeft() <= 0)
        RefreshText();
}

void ShopAdContainer::OnButton()
{
    // With none left, a tap opens a message to wait and no video is asked for.
    if (VideosLeft() <= 0) {
        UIManager::Instance()->OpenViewAdditive("message", MessageContent(Localize({"Shop.Ad.Wait", {}})));
        return;
    }
    if (AdsManager* ads = AdsManager::Instance())
        ads->ShowRewardedAd(Constants::REWARDED_VIDEO_PLACEMENT_DIAMOND);
}

void ShopAdContainer::OnRewardedAdShowComplete()
{
    RewardManager::Instance()->GetCurrencyReward(CurrencyType::DIAMOND, Constants::AD_DIAMOND_REWARD);
    // Counted before the refresh, so that the button reads the new number.
    PlayerData::Part<PlayerRewards>()->WatchedAds();
    RefreshText();
}

} // namespace morsel
