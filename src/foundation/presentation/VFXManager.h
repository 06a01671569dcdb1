#pragma once

#include "engine/core/Weak.h"
#include "foundation/content/BackgroundColorData.h"
#include "foundation/content/ColorTuple.h"
#include "foundation/utils/Singleton.h"

namespace morsel {

class UIView;

// The look that follows the player's day and settings: the home and in-level backgrounds take
// the colour pair of the local hour (at start at once, later tweened, once per change of the
// hour), and the finishing pass follows the player's post-processing switch. Its start must
// come after the view manager was made.
class VFXManager : public Singleton<VFXManager>
{
public:
    VFXManager() = default;
    VFXManager(const VFXManager& other) : Singleton(other), m_backgroundColorData(other.m_backgroundColorData)
    {
    }

    void SetBackgroundColorData(const BackgroundColorData& data) { m_backgroundColorData = data; }

    // Gives both backgrounds the pair of the local hour, when the hour changed since the last.
    void UpdateBackgroundColor(bool animated);
    // The finishing pass on exactly when the player's switch is.
    void SyncPostProcess();
    void SetPostProcessEnabled(bool enabled);

    // The pair of an hour of the day.
    const ColorTuple& ColorsAt(int hour) const;

    void OnStart() override;
    void OnUpdate() override;

private:
    BackgroundColorData m_backgroundColorData;
    engine::Weak<UIView> m_homeView;
    engine::Weak<UIView> m_gameView;
    int m_currentHour = -1;
};

} // namespace morsel
