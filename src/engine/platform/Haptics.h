#pragma once

#include <string_view>

namespace engine {

enum class HapticPreset
{
    Selection,
    Success,
    Warning,
    Failure,
    LightImpact,
    MediumImpact,
    HeavyImpact,
};

std::string_view HapticPresetName(HapticPreset preset);

// Vibrations: preset patterns and a constant buzz, behind one global switch.
class Haptics
{
public:
    virtual ~Haptics() = default;

    // Whether the device can vibrate at all.
    virtual bool IsSupported() const = 0;
    bool Enabled() const { return m_enabled; }
    // While off, requests play nothing; switching off stops what plays.
    void SetEnabled(bool enabled);

    void Play(HapticPreset preset);
    // intensity and sharpness in 0..1.
    void PlayConstant(float intensity, float sharpness, float seconds);
    void Stop() { StopVibration(); }

protected:
    virtual void Vibrate(HapticPreset preset) = 0;
    virtual void VibrateConstant(float intensity, float sharpness, float seconds) = 0;
    virtual void StopVibration() = 0;

private:
    bool m_enabled = true;
};

} // namespace engine
