/*
 * Puts the switch, the support check and the duration check in front of the device-specific
 * vibration calls, so that implementations need not repeat them.
 */
#include "engine/platform/Haptics.h"

namespace engine {

std::string_view HapticPresetName(HapticPreset preset)
{
    switch (preset) {
    case HapticPreset::Selection:
        return "Selection";
    case HapticPreset::Success:
        return "Success";
    case HapticPreset::Warning:
        return "Warning";
    case HapticPreset::Failure:
        return "Failure";
    case HapticPreset::LightImpact:
        return "LightImpact";
    case HapticPreset::MediumImpact:
        return "MediumImpact";
    case HapticPreset::HeavyImpact:
        return "HeavyImpact";
    }
    // Reached only by a value outside the enum.
    return "";
}

void Haptics::SetEnabled(bool enabled)
{
    // Only a change from on to off stops the motor; switching off twice stops it once.
    if (m_enabled && !enabled && IsSupported())
        StopVibration();
    m_enabled = enabled;
}

void Haptics::Play(HapticPreset preset)
{
    if (m_enabled && IsSupported())
        Vibrate(preset);
}

void Haptics::PlayConstant(float intensity, float sharpness, float seconds)
{
    // Zero, negative and NaN durations all fail this comparison and are dropped.
    if (m_enabled && IsSupported() && seconds > 0)
        VibrateConstant(intensity, sharpness, seconds);
}

} // namespace engine
