#pragma once

#include "engine/core/Routine.h"
#include "engine/platform/Haptics.h"
#include "foundation/utils/Singleton.h"

namespace morsel {

// Plays the device's preset vibrations, when it can vibrate; the player's haptics switch is
// the haptics service's own global switch. Log lines are written only when verbose.
class HapticManager : public Singleton<HapticManager>
{
public:
    HapticManager() = default;
    HapticManager(const HapticManager&) = delete;

    bool Verbose() const { return m_verbose; }
    void SetVerbose(bool verbose) { m_verbose = verbose; }
    bool CanVibrate() const { return m_canVibrate; }

    void HapticSelection() { CallVibration(engine::HapticPreset::Selection); }
    void HapticSuccess() { CallVibration(engine::HapticPreset::Success); }
    void HapticWarning() { CallVibration(engine::HapticPreset::Warning); }
    void HapticFailure() { CallVibration(engine::HapticPreset::Failure); }
    void HapticLightImpact() { CallVibration(engine::HapticPreset::LightImpact); }
    void HapticMediumImpact() { CallVibration(engine::HapticPreset::MediumImpact); }
    void HapticHeavyImpact() { CallVibration(engine::HapticPreset::HeavyImpact); }
    void CallVibration(engine::HapticPreset preset);

    // Applies the player's saved switch.
    void SyncHaptics();
    void SetHapticsActive(bool active);
    // Whether the device can vibrate.
    bool ResolveAndroidDevice() const;

    // The warning preset.
    void Vibrate();
    // intensity and sharpness in 0..1.
    void StartContinuousHaptic(float intensity, float sharpness, float duration);
    // The selection preset now and then every interval seconds, until stopped.
    void StartCustomContinuousHaptic(float interval);
    void StopContinuousHaptic();
    void CancelVibration();

    void OnStart() override;

private:
    static constexpr float c_syncDelaySeconds = 0.15f;

    engine::Routine RepeatSelection(float interval);
    void Note(std::string_view line) const;

    bool m_verbose = false;
    bool m_canVibrate = true;
    engine::RoutineHandle m_continuous;
};

} // namespace morsel
