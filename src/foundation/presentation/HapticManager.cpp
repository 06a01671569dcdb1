/*
 * Passes vibration requests to the device's haptics service and does nothing when there is none.
 * Two switches apply: m_canVibrate, found once at start, tells what the device can do, while the
 * player's choice is kept in the service. Presets go through CallVibration; the repeating
 * vibration is a routine that calls it again and again.
 */
#include "foundation/presentation/HapticManager.h"

#include "engine/core/Log.h"
#include "engine/platform/DeviceServices.h"
#include "progress/SaveManager.h"

#include <string>

namespace morsel {
namespace {

// Looked up on each call rather than kept, so callers must check for null each time.
engine::Haptics* Service()
{
    engine::DeviceServices* services = engine::DeviceServices::Current();
    return services ? &services->GetHaptics() : nullptr;
}

} // namespace

void HapticManager::OnStart()
{
    m_canVibrate = ResolveAndroidDevice();
    Note("no Iphone device. Haptic vibration desactivated.");
    Note(std::string("Haptics status on current device : ") + (m_canVibrate ? "True" : "False"));
    // The saved switch is applied 0.15 seconds after start; until then the service keeps whatever
    // setting it had.
    Invoke([this] { SyncHaptics(); }, c_syncDelaySeconds);
}

bool HapticManager::ResolveAndroidDevice() const
{
    const engine::Haptics* haptics = Service();
    return haptics && haptics->IsSupported();
}

void HapticManager::SyncHaptics()
{
    SetHapticsActive(SaveManager::GetHapticsEnabled());
}

void HapticManager::SetHapticsActive(bool active)
{
    if (engine::Haptics* haptics = Service())
        haptics->SetEnabled(active);
}

void HapticManager::CallVibration(engine::HapticPreset preset)
{
    // The service itself stays still while its switch is off.
    if (engine::Haptics* haptics = Service(); haptics && m_canVibrate)
        haptics->Play(preset);
    Note(std::string("Haptic vibration : ") + std::string(engine::HapticPresetName(preset)));
}

void HapticManager::Vibrate()
{
    // CallVibration checks this too; checking here also leaves out its log line when the device
    // cannot vibrate.
    if (m_canVibrate)
        CallVibration(engine::HapticPreset::Warning);
    Note("Standard vibration");
}

void HapticManager::StartContinuousHaptic(float intensity, float sharpness, float duration)
{
    if (engine::Haptics* haptics = Service())
        haptics->PlayConstant(intensity, sharpness, duration);
}

void HapticManager::StartCustomContinuousHaptic(float interval)
{
    // The old routine is stopped first. Its handle is about to be overwritten, and without it the
    // routine could no longer be stopped.
    StopRoutine(m_continuous);
    m_continuous = StartRoutine(RepeatSelection(interval));
}

engine::Routine HapticManager::RepeatSelection(float interval)
{
    // The first pulse comes at once and the wait follows it. The loop has no exit of its own and
    // ends through StopRoutine.
    for (;;) {
        HapticSelection();
        co_await engine::WaitSeconds{interval};
    }
}

void HapticManager::StopContinuousHaptic()
{
    // The routine goes first so that it cannot start another pulse, then whatever is still playing
    // is stopped.
    StopRoutine(m_continuous);
    CancelVibration();
}

void HapticManager::CancelVibration()
{
    if (engine::Haptics* haptics = Service())
        haptics->Stop();
}

void HapticManager::Note(std::string_view line) const
{
    if (m_verbose)
        engine::Log::Info("[Haptic Manager] {}", line);
}

} // namespace morsel
