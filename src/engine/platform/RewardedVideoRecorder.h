#pragma once

#include "engine/platform/RewardedVideo.h"

#include <vector>

namespace engine {

// Advertising that a test drives: it records what was asked and raises the events
// the test delivers.
class RewardedVideoRecorder final : public RewardedVideo
{
public:
    struct Shown
    {
        std::string adUnit;
        std::string placement;
    };

    void Load(std::string_view adUnit) override { m_loads.emplace_back(adUnit); }
    bool IsReady(std::string_view) const override { return m_ready; }
    void Show(std::string_view adUnit, std::string_view placement) override
    {
        m_shown.push_back({std::string(adUnit), std::string(placement)});
        m_ready = false;
    }

    // A load finished: the video is ready.
    void DeliverLoaded()
    {
        m_ready = true;
        OnLoaded().Raise();
    }
    void DeliverLoadFailed(const std::string& reason) { OnLoadFailed().Raise(reason); }
    // The video shown was watched to its end and closed.
    void DeliverWatched()
    {
        OnRewarded().Raise();
        OnHidden().Raise();
    }
    void DeliverDisplayFailed(const std::string& reason) { OnDisplayFailed().Raise(reason); }

    const std::vector<std::string>& Loads() const { return m_loads; }
    const std::vector<Shown>& ShownVideos() const { return m_shown; }

private:
    std::vector<std::string> m_loads;
    std::vector<Shown> m_shown;
    bool m_ready = false;
};

} // namespace engine
