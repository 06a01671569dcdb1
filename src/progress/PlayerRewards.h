#pragma once

#include "engine/core/Event.h"
#include "engine/platform/WallClock.h"
#include "progress/PlayerDataPart.h"
#include "progress/PlayerDataTime.h"

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace morsel {

struct WorldData;

// Which worlds' rewards were claimed, and the day's allowance of rewarded videos for
// diamonds, back to AD_MAX at the first local midnight after the last video or refill.
// Stored under "playerRewards"; every change saves.
class PlayerRewards final : public PlayerDataPart
{
public:
    static constexpr std::string_view c_ppName = "playerRewards";

    // Raised at every refill of the allowance.
    static inline engine::Event<> OnAdsRefreshed;

    std::string_view Key() const override { return c_ppName; }

    // The ids of the worlds whose reward was claimed, each once.
    const std::vector<std::string>& WorldRewards() const { return m_worldRewards; }
    // Grants the world's rewards the first time only; saves.
    void GetWorldReward(const WorldData& world);

    // Videos left today.
    std::int32_t WatchedAdsCount() const { return m_watchedAdsCount; }
    // One video fewer today; saves.
    void WatchedAds();
    // The whole allowance from today; saves and tells.
    void RefreshAds();
    // "hh:mm:ss" to the next refill.
    std::string TimeToNextAds() const;

    void OnUpdate() override;

protected:
    void ReadDocument(JsonReader& document) override;
    void WriteDocument(JsonWriter& document) const override;
    void SetNewPlayerState() override;
    void OnLoaded() override;

private:
    // The allowance's day runs from its midnight to the next.
    engine::LocalTime NextRefillTime() const { return m_watchedAdsTime + std::chrono::days{1}; }

    std::vector<std::string> m_worldRewards;
    engine::LocalTime m_watchedAdsTime = PlayerDataTime::Never();
    std::int32_t m_watchedAdsCount = 0;
    std::chrono::milliseconds m_timeToNextAds{0};
};

} // namespace morsel
