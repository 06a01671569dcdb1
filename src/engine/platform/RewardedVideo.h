#pragma once

#include "engine/core/Event.h"

#include <string>
#include <string_view>

namespace engine {

// Rewarded-video advertising for one ad unit at a time. Its answers arrive as
// events on the main thread, never inside the call that asked.
class RewardedVideo
{
public:
    virtual ~RewardedVideo() = default;

    virtual void Load(std::string_view adUnit) = 0;
    virtual bool IsReady(std::string_view adUnit) const = 0;
    virtual void Show(std::string_view adUnit, std::string_view placement) = 0;
    // Host side, each frame: delivers the answers due.
    virtual void Update() {}

    Event<>& OnLoaded() { return m_loaded; }
    Event<const std::string&>& OnLoadFailed() { return m_loadFailed; } // the reason
    Event<const std::string&>& OnDisplayFailed() { return m_displayFailed; }
    Event<>& OnRewarded() { return m_rewarded; }
    Event<>& OnHidden() { return m_hidden; }

private:
    Event<> m_loaded;
    Event<const std::string&> m_loadFailed;
    Event<const std::string&> m_displayFailed;
    Event<> m_rewarded;
    Event<> m_hidden;
};

// This desktop has no advertising: a video is never ready, a load fails and a
// show fails to display, each answered at the next frame.
class RewardedVideoDesktop final : public RewardedVideo
{
public:
    void Load(std::string_view adUnit) override;
    bool IsReady(std::string_view) const override { return false; }
    void Show(std::string_view adUnit, std::string_view placement) override;
    void Update() override;

private:
    int m_loadsToFail = 0;
    int m_showsToFail = 0;
};

} // namespace engine
