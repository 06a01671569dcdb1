#pragma once

#include "engine/platform/Haptics.h"

#include <memory>

namespace engine {

// Rumble through the first haptic device SDL finds (a gamepad, a phone's motor).
// Without one, the device does not vibrate and every request is skipped.
class HapticsDesktop final : public Haptics
{
public:
    HapticsDesktop();
    ~HapticsDesktop() override;
    HapticsDesktop(const HapticsDesktop&) = delete;
    HapticsDesktop& operator=(const HapticsDesktop&) = delete;

    bool IsSupported() const override { return m_motor != nullptr; }

protected:
    void Vibrate(HapticPreset preset) override;
    void VibrateConstant(float intensity, float sharpness, float seconds) override;
    void StopVibration() override;

private:
    struct Motor;
    std::unique_ptr<Motor> m_motor; // none: the device cannot vibrate
};

} // namespace engine
