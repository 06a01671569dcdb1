/*
 * Counts load and show requests and answers them with failure events in Update, so no listener
 * runs inside Load or Show.
 */
#include "engine/platform/RewardedVideo.h"

namespace engine {

void RewardedVideoDesktop::Load(std::string_view /*adUnit*/)
{
    ++m_loadsToFail;
}

void RewardedVideoDesktop::Show(std::string_view /*adUnit*/, std::string_view /*placement*/)
{
    ++m_showsToFail;
}

void RewardedVideoDesktop::Update()
{
    static const std::string kReason = "no advertising on this device";
    // Pending load failures go out before display failures.
    for (; m_loadsToFail > 0; --m_loadsToFail)
        OnLoadFailed().Raise(kReason);
    for (; m_showsToFail > 0; --m_showsToFail)
        OnDisplayFailed().Raise(kReason);
}

} // namespace engine
