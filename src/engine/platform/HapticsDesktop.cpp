/*
 * Turns haptic requests into single rumble pulses on one SDL device. The constructor either ends
 * with an open, rumble-ready device in m_motor or undoes all it started and leaves m_motor empty.
 * That pointer is also the answer to IsSupported(), which the base class checks before it asks for
 * a vibration.
 */
#include "engine/platform/HapticsDesktop.h"

#include <SDL.h>
#include <algorithm>

namespace engine {
namespace {

struct Pulse
{
    float strength; // 0..1
    Uint32 milliseconds;
};

// A rumble motor has no patterns: each preset becomes one pulse of its weight.
Pulse PulseOf(HapticPreset preset)
{
    switch (preset) {
    case HapticPreset::Selection:
        return {0.25f, 15};
    case HapticPreset::LightImpact:
        return {0.35f, 25};
    case HapticPreset::MediumImpact:
        return {0.6f, 35};
    case HapticPreset::HeavyImpact:
        return {1.0f, 50};
    case HapticPreset::Success:
        return {0.5f, 60};
    case HapticPreset::Warning:
        return {0.7f, 90};
    case HapticPreset::Failure:
        return {0.9f, 120};
    }
    return {0, 0};
}

} // namespace

struct HapticsDesktop::Motor
{
    SDL_Haptic* device = nullptr;
};

HapticsDesktop::HapticsDesktop()
{
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0)
        return;
    SDL_Haptic* device = SDL_NumHaptics() > 0 ? SDL_HapticOpen(0) : nullptr;
    // The order matters: rumble must be initialised before it can be played, and m_motor is set
    // only once that has worked.
    if (device && SDL_HapticRumbleSupported(device) == SDL_TRUE && SDL_HapticRumbleInit(device) == 0) {
        m_motor = std::make_unique<Motor>(Motor{device});
        return;
    }
    // A device that opened but cannot rumble still has to be closed before the subsystem is
    // released.
    if (device)
        SDL_HapticClose(device);
    SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

HapticsDesktop::~HapticsDesktop()
{
    if (!m_motor)
        return;
    SDL_HapticClose(m_motor->device);
    SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

void HapticsDesktop::Vibrate(HapticPreset preset)
{
    // m_motor is not checked here; Play() has already done so through IsSupported().
    const Pulse pulse = PulseOf(preset);
    SDL_HapticRumblePlay(m_motor->device, pulse.strength, pulse.milliseconds);
}

void HapticsDesktop::VibrateConstant(float intensity, float sharpness, float seconds)
{
    // A sharper buzz feels stronger on a single motor.
    const float strength = std::clamp(intensity * (0.75f + 0.25f * sharpness), 0.0f, 1.0f);
    SDL_HapticRumblePlay(m_motor->device, strength, static_cast<Uint32>(seconds * 1000));
}

void HapticsDesktop::StopVibration()
{
    SDL_HapticRumbleStop(m_motor->device);
}

} // namespace engine
