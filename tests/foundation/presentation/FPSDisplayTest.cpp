/*
 * Follows the frame time from the smoothing to the displayed text, and checks that the display
 * listens to the overlay pass only while enabled.
 */
#include "foundation/presentation/FPSDisplay.h"

#include "engine/ui/CanvasSystem.h"
#include "support/GameScene.h"

#include <gtest/gtest.h>

using namespace morsel;

namespace {

TEST(FPSDisplayTest, TheSmoothedFrameTimeIsWrittenInTheOverlayPassWhileEnabled)
{
    testing_support::GameScene game;
    auto& display = game.scene.CreateObject("FPS").AddComponent<FPSDisplay>();
    auto& overlay = game.scene.System<engine::CanvasSystem>().OnOverlay;
    EXPECT_TRUE(overlay.HasListeners());

    game.Frames(1, 0.02f);
    // From zero, one step gives 0.1 * 0.02 = 0.002. After 200 frames the remaining gap is a factor
    // of 0.9^200, far below the digit shown.
    EXPECT_NEAR(display.DeltaTime(), 0.002f, 1e-6f) << "a tenth of the way each frame";
    game.Frames(200, 0.02f);
    EXPECT_EQ(display.Text(), "20.0 ms (50 fps)");
    engine::Time::SetTimeScale(0);
    game.Frames(200, 0.04f);
    EXPECT_EQ(display.Text(), "40.0 ms (25 fps)") << "real frame time";

    display.SetEnabled(false);
    EXPECT_FALSE(overlay.HasListeners());
}

} // namespace
