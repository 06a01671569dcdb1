/*
 * Keeps a rewarded video on hand by asking for the next one whenever one is closed, fails to show
 * or fails to load. Load subscribes to the service's events, and from then on those events drive
 * everything except the showing itself. Results go out through two static events, which reach
 * listeners without an AdsManager instance.
 */
#include "progress/AdsManager.h"

#include "engine/platform/DeviceServices.h"
#include "foundation/content/Localize.h"
#include "foundation/presentation/UIManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace morsel {
namespace {

constexpr int kLongestRetryExponent = 6;

engine::RewardedVideo& Videos()
{
    return engine::DeviceServices::Current()->GetRewardedVideo();
}

void ShowMessage(const char* key)
{
    if (UIManager* views = UIManager::Instance())
        views->OpenViewAdditive("message", Localize({key, {}}));
}

} // namespace

void AdsManager::Load()
{
    engine::RewardedVideo& videos = Videos();
    // The subscriptions are in place before the first request, so its outcome cannot be missed.
    // They are held in members, which ties them to this object's lifetime.
    m_loaded = videos.OnLoaded().Subscribe([this] { OnLoaded(); });
    m_loadFailed = videos.OnLoadFailed().Subscribe([this](const std::string&) { OnLoadFailed(); });
    m_hidden = videos.OnHidden().Subscribe([this] { OnHidden(); });
    m_displayFailed = videos.OnDisplayFailed().Subscribe([this](const std::string&) { OnDisplayFailed(); });
    m_rewarded = videos.OnRewarded().Subscribe([] { OnRewardedAdShowComplete.Raise(); });
    LoadRewardedAd();
}

void AdsManager::LoadRewardedAd()
{
    Videos().Load(m_adUnitId);
}

bool AdsManager::CanShowAd() const
{
    return Videos().IsReady(m_adUnitId);
}

void AdsManager::ShowRewardedAd(std::string_view placement)
{
    if (!CanShowAd()) {
        ShowMessage("Ad.NotReady");
        return;
    }
    Videos().Show(m_adUnitId, placement);
    engine::DeviceServices::Current()->GetAnalytics().LogEvent(engine::Analytics::kAdImpression,
                                                               {{"placement", std::string(placement)}});
}

void AdsManager::OnLoaded()
{
    m_retryAttempt = 0;
    OnRewardedAdLoaded.Raise();
}

void AdsManager::OnLoadFailed()
{
    // Capping the counter one below the largest int before adding keeps the sum from overflowing.
    m_retryAttempt = std::min(m_retryAttempt, std::numeric_limits<int>::max() - 1) + 1;
    // The third failure in a row waits 2^3 = 8 seconds; from the sixth on the exponent stays at 6.
    // A successful load sets the count back to 0.
    const float delay = std::exp2(static_cast<float>(std::min(kLongestRetryExponent, m_retryAttempt)));
    Invoke([this] { LoadRewardedAd(); }, delay);
}

void AdsManager::OnHidden()
{
    LoadRewardedAd();
}

void AdsManager::OnDisplayFailed()
{
    LoadRewardedAd();
    ShowMessage("Ad.Error");
}

} // namespace morsel
