/*
 * Stands in for a vibrating device by noting the calls that get past the base class's checks.
 * Requests made while haptics are disabled or unsupported therefore leave no trace in Played() or
 * ConstantCount().
 */
#pragma once

#include "engine/platform/Haptics.h"

#include <vector>

namespace engine {

// Remembers what was played, for tests; supported unless told otherwise.
class HapticsRecorder final : public Haptics
{
public:
    bool IsSupported() const override { return m_supported; }
    void SetSupported(bool supported) { m_supported = supported; }

    const std::vector<HapticPreset>& Played() const { return m_played; }
    int ConstantCount() const { return m_constants; }
    int StopCount() const { return m_stops; }
    // Resets the records only; the supported flag and the enabled switch keep their values.
    void Clear()
    {
        m_played.clear();
        m_constants = 0;
        m_stops = 0;
    }

protected:
    void Vibrate(HapticPreset preset) override { m_played.push_back(preset); }
    void VibrateConstant(float, float, float) override { ++m_constants; }
    // Counts direct Stop() calls as well as the stop caused by switching off.
    void StopVibration() override { ++m_stops; }

private:
    std::vector<HapticPreset> m_played;
    int m_constants = 0;
    int m_stops = 0;
    bool m_supported = true;
};

} // namespace engine
