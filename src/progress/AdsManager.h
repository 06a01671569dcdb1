#pragma once

#include "engine/core/Event.h"
#include "foundation/content/Constants.h"
#include "foundation/utils/Singleton.h"

#include <string>
#include <string_view>

namespace morsel {

// The glue to the rewarded-video service: once Load has run, a video is kept loaded (a
// failed load is tried again after 2, 4, 8, 16, 32, then 64 seconds), shown under a
// placement name when an offer asks, and OnRewardedAdShowComplete tells every offer open at
// that moment that a video paid out.
class AdsManager : public Singleton<AdsManager>
{
public:
    AdsManager() = default;
    // A copy listens to nothing until its own Load.
    AdsManager(const AdsManager& other) : Singleton(other) {}

    // A video paid out. It names no placement, so each offer listening grants its own reward.
    static inline engine::Event<> OnRewardedAdShowComplete;
    // A video finished loading.
    static inline engine::Event<> OnRewardedAdLoaded;

    // Listens to the service and asks for the first video.
    void Load();
    void LoadRewardedAd();
    // A video is loaded.
    bool CanShowAd() const;
    // Shows the loaded video and records the impression; without one, the "message" popup
    // says that no video is ready.
    void ShowRewardedAd(std::string_view placement);

private:
    void OnLoaded();
    void OnLoadFailed();
    void OnHidden();
    void OnDisplayFailed();

    std::string m_adUnitId{Constants::AD_REWARDED_VIDEO_UNIT_ID};
    int m_retryAttempt = 0; // failed loads since the last one that succeeded
    engine::Subscription m_loaded;
    engine::Subscription m_loadFailed;
    engine::Subscription m_hidden;
    engine::Subscription m_displayFailed;
    engine::Subscription m_rewarded;
};

} // namespace morsel
