/*
 * Drives the haptic manager and reads back from a recording service what reached the device.
 * Requests pass through the manager, which checks device support and may log them, and then the
 * service, which stays still while switched off. The saved switch is read shortly after start and
 * again on a sync. Support, saved values and log capture are therefore set up before Build where a
 * test depends on them.
 */
#include "foundation/presentation/HapticManager.h"

#include "support/GameScene.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

using namespace morsel;
using engine::HapticPreset;

namespace {

struct HapticManagerTest : ::testing::Test
{
    testing_support::GameScene game;
    // Refers to an object owned by the game scene, so it has to be declared after it.
    engine::HapticsRecorder& recorder = game.services.HapticsRecord();
    HapticManager* haptics = nullptr;

    void Build(bool verbose = false)
    {
        game.scene.Load([verbose](engine::Scene& scene) {
            scene.CreateObject("Haptics").AddComponent<HapticManager>().SetVerbose(verbose);
        });
        haptics = HapticManager::Instance();
        game.Frames(1);
    }
};

TEST_F(HapticManagerTest, PresetsFollowTheSavedSwitchFromAMomentAfterStart)
{
    game.store.SetInt("HapticsEnabled", 0);
    Build();
    haptics->HapticSelection();
    EXPECT_EQ(recorder.Played().size(), 1u) << "the switch is applied 0.15 s after start";
    game.Run(0.2f);
    haptics->HapticLightImpact();
    EXPECT_EQ(recorder.Played().size(), 1u) << "requested, but the service stays still";

    game.store.SetInt("HapticsEnabled", 1);
    // Applies the newly saved value at once, without the delay that follows the start.
    haptics->SyncHaptics();
    haptics->HapticSelection();
    haptics->HapticSuccess();
    haptics->HapticWarning();
    haptics->HapticFailure();
    haptics->HapticMediumImpact();
    haptics->HapticHeavyImpact();
    // The first Selection is the one played before the switch took effect. The light impact is
    // missing, because it was asked for while haptics were off.
    EXPECT_EQ(recorder.Played(),
              (std::vector{HapticPreset::Selection, HapticPreset::Selection, HapticPreset::Success,
                           HapticPreset::Warning, HapticPreset::Failure, HapticPreset::MediumImpact,
                           HapticPreset::HeavyImpact}));
}

TEST_F(HapticManagerTest, ADeviceThatCannotVibrateSkipsEveryRequestAndTheVerboseLogStillNamesThem)
{
    recorder.SetSupported(false);
    // Capturing starts before Build because the manager reports the device's status while it
    // starts.
    testing_support::LogCapture log;
    Build(true);
    EXPECT_FALSE(haptics->CanVibrate());
    EXPECT_TRUE(log.Contains("[Haptic Manager] no Iphone device. Haptic vibration desactivated."));
    EXPECT_TRUE(log.Contains("[Haptic Manager] Haptics status on current device : False"));
    haptics->HapticSelection();
    haptics->Vibrate();
    EXPECT_TRUE(recorder.Played().empty());
    EXPECT_TRUE(log.Contains("[Haptic Manager] Haptic vibration : Selection"));
    EXPECT_TRUE(log.Contains("[Haptic Manager] Standard vibration"));
}

TEST_F(HapticManagerTest, OnlyAVerboseManagerWritesToTheLog)
{
    testing_support::LogCapture log;
    Build(false);
    haptics->HapticSelection();
    haptics->Vibrate();
    EXPECT_TRUE(log.Lines().empty());
    // The standard vibration reaches the service as the Warning preset.
    EXPECT_EQ(recorder.Played(), (std::vector{HapticPreset::Selection, HapticPreset::Warning}));
}

TEST_F(HapticManagerTest, ACustomContinuousHapticRepeatsTheSelectionUntilStopped)
{
    Build();
    haptics->StartCustomContinuousHaptic(0.5f);
    EXPECT_EQ(recorder.Played().size(), 1u) << "at once";
    // Pulses fall at 0, 0.5 and 1.0 s, which makes three. The extra 0.05 s keeps the last one
    // clear of rounding in the frame times.
    game.Run(1.05f);
    EXPECT_EQ(recorder.Played().size(), 3u);
    haptics->StopContinuousHaptic();
    EXPECT_EQ(recorder.StopCount(), 1);
    game.Run(1);
    EXPECT_EQ(recorder.Played().size(), 3u);

    // Unlike the custom variant, this hands one constant haptic to the service instead of
    // repeating a preset. Cancelling it counts as a second stop.
    haptics->StartContinuousHaptic(0.5f, 0.5f, 1);
    EXPECT_EQ(recorder.ConstantCount(), 1);
    haptics->CancelVibration();
    EXPECT_EQ(recorder.StopCount(), 2);
}

} // namespace
