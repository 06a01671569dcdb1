#include "progress/PlayerRewards.h"

#include "engine/platform/DeviceServices.h"
#include "foundation/content/Constants.h"
#include "foundation/content/WorldData.h"
#include "progress/PlayerRewardsJSON.h"
#include "progress/RewardManager.h"

#include <algorithm>
#include <fmt/format.h>

namespace morsel {
namespace {

using namespace std::chrono;

engine::LocalTime Now()
{
    return engine::DeviceServices::Current()->GetWallClock().Now();
}

engine::LocalTime TodaysMidnight()
{
    return floor<days>(Now());
}

} // namespace

void PlayerRewards::GetWorldReward(const WorldData& world)
{
    if (std::find(m_worldRewards.begin(), m_worldRewards.end(), world.Id) != m_worldRewards.end())
        return;
    m_worldRewards.push_back(world.Id);
    RewardManager::Instance()->GetWorldRewards(world);
    Save();
}

void PlayerRewards::WatchedAds()
{
    // A video that pays out after the last one of the day (a late reward) leaves none, not a debt.
    m_watchedAdsCount = std::max(m_watchedAdsCount - 1, 0);
    m_watchedAdsTime = TodaysMidnight();
    Save();
}

void PlayerRewards::RefreshAds()
{
    m_watchedAdsTime = TodaysMidnight();
    m_watchedAdsCount = Constants::AD_MAX;
    Save();
    OnAdsRefreshed.Raise();
}

std::string PlayerRewards::TimeToNextAds() const
{
    // Hours, minutes and seconds as a clock reads them: a span of more than a day (the
    // clock was set back) shows its hours within the day.
    const milliseconds span = std::max(m_timeToNextAds, milliseconds{0});
    return fmt::format("{:02}:{:02}:{:02}", duration_cast<hours>(span).count() % 24,
                       duration_cast<minutes>(span).count() % 60, duration_cast<seconds>(span).count() % 60);
}

void PlayerRewards::OnUpdate()
{
    if (!IsLoaded())
        return;
    m_timeToNextAds = duration_cast<milliseconds>(NextRefillTime() - Now());
    if (m_timeToNextAds.count() <= 0)
        RefreshAds();
}

void PlayerRewards::ReadDocument(JsonReader& document)
{
    PlayerRewardsJSON record;
    record.Read(document);
    SetNewPlayerState();
    for (std::string& id : record.WorldRewards)
        if (std::find(m_worldRewards.begin(), m_worldRewards.end(), id) == m_worldRewards.end())
            m_worldRewards.push_back(std::move(id));
    // Without a readable day the whole allowance comes back on the first frame.
    if (const auto day = PlayerDataTime::Parse(record.WatchedAdsTime)) {
        m_watchedAdsTime = *day;
        // A count outside the day's allowance can only come from a damaged save.
        m_watchedAdsCount = std::clamp(record.WatchedAdsCount, 0, Constants::AD_MAX);
    }
}

void PlayerRewards::WriteDocument(JsonWriter& document) const
{
    PlayerRewardsJSON record;
    record.WorldRewards = m_worldRewards;
    record.WatchedAdsTime = PlayerDataTime::Format(m_watchedAdsTime);
    record.WatchedAdsCount = m_watchedAdsCount;
    record.Write(document);
}

void PlayerRewards::SetNewPlayerState()
{
    m_worldRewards.clear();
    m_watchedAdsTime = PlayerDataTime::Never();
    m_watchedAdsCount = Constants::AD_MAX;
}

void PlayerRewards::OnLoaded()
{
    if (m_watchedAdsTime != PlayerDataTime::Never() && Now() >= NextRefillTime())
        RefreshAds();
}

} // namespace morsel
