#pragma once

#include "engine/platform/Haptics.h"

struct _SDL_Haptic;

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

    bool IsSupported() const override { return m_device != nullptr; }

protected:
    void Vibrate(HapticPreset preset) override;
    void VibrateConstant(float intensity, float sharpness, float seconds) override;
    void StopVibration() override;

private:
    _SDL_Haptic* m_device = nullptr;
    bool m_subsystem = false;
};

} // namespace engine
