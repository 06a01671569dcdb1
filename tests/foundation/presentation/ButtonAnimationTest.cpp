/*
 * Presses and releases a real button through the host and follows its scale, sound and haptics.
 * Build sets up the sound and haptic managers and a canvas with one button, optionally with a
 * bounce that drives the same scale. The main concern is the handover between the two: the press
 * has to silence the bounce, and the end of the release has to wake it.
 */
#include "foundation/presentation/ButtonAnimation.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "foundation/presentation/HapticManager.h"
#include "foundation/presentation/SoundManager.h"
#include "foundation/presentation/UIBouncingScale.h"
#include "support/GameScene.h"
#include "support/TestClips.h"

#include <gtest/gtest.h>

using namespace morsel;

namespace {

// The pointers stay null until Build has run, so each test calls it first.
struct ButtonAnimationTest : ::testing::Test
{
    testing_support::GameScene game;
    engine::Object* button = nullptr;
    ButtonAnimation* animation = nullptr;
    const glm::vec2 inside{150, 150};

    void Build(bool haptics, bool bouncing)
    {
        game.scene.Load([&](engine::Scene& scene) {
            scene.CreateObject("Sound").AddComponent<SoundManager>().SetSoundList(
                {{.id = "sfx_button", .clip = testing_support::ClipOf(1), .soundGroup = "Effects"}});
            scene.CreateObject("Haptics").AddComponent<HapticManager>();
            engine::Object& canvas = scene.CreateObject("Canvas");
            canvas.AddComponent<engine::Canvas>();
            button = &canvas.AddChild("Button");
            // With anchors and pivot at the lower left, the button covers 100 to 300 on both axes,
            // and the press at (150, 150) lands inside it.
            button->Rect().SetAnchors({0, 0}, {0, 0});
            button->Rect().SetPivot({0, 0});
            button->Rect().SetAnchoredPosition({100, 100});
            button->Rect().SetSizeDelta({200, 200});
            button->AddComponent<engine::Image>();
            button->AddComponent<engine::Button>();
            if (bouncing)
                button->AddComponent<UIBouncingScale>();
            animation = &button->AddComponent<ButtonAnimation>();
            animation->SetHaptics(haptics);
        });
        game.Frames(1);
    }

    float Scale() const { return button->Rect().LocalScale().x; }
    // The sound manager keeps a child object named after the sound's id, and the audio source sits
    // on that child.
    bool ClickPlays()
    {
        auto* source = game.scene.Find("Sound/sfx_button")->GetComponent<engine::AudioSource>();
        return source->IsPlaying();
    }
};

TEST_F(ButtonAnimationTest, APressShrinksTheButtonWithAClickAndAHapticAndTheReleaseGrowsItBack)
{
    Build(true, false);
    game.host.Press(inside);
    game.Run(0.15f);
    EXPECT_NEAR(Scale(), 0.95f, 1e-4f);
    EXPECT_EQ(game.services.HapticsRecord().Played(), std::vector{engine::HapticPreset::Selection});
    EXPECT_TRUE(ClickPlays());
    game.host.Release(inside);
    game.Run(0.15f);
    EXPECT_NEAR(Scale(), 1, 1e-4f);
}

TEST_F(ButtonAnimationTest, WithoutHapticsTheButtonIsSilentButStillMoves)
{
    Build(false, false);
    game.host.Press(inside);
    game.Run(0.15f);
    EXPECT_NEAR(Scale(), 0.95f, 1e-4f);
    EXPECT_TRUE(game.services.HapticsRecord().Played().empty());
    // The haptics switch governs the click sound as well as the vibration; only the scaling is
    // independent of it.
    EXPECT_FALSE(ClickPlays());
    game.host.Release(inside);
    game.Run(0.15f);
    EXPECT_NEAR(Scale(), 1, 1e-4f);
}

TEST_F(ButtonAnimationTest, ABouncingButtonRestsWhilePressedAndBouncesAgainOnceTheReleaseEnds)
{
    Build(false, true);
    auto& bounce = button->Require<UIBouncingScale>();
    // The bounce rests for 0.5 s and then swells by 0.1 in 0.25 s, so 0.7 s is still on the way
    // up, at about 1.08.
    game.Run(0.7f); // swelling
    ASSERT_GT(Scale(), 1.01f);
    game.host.Press(inside);
    game.Frames(1);
    EXPECT_FALSE(bounce.Enabled());
    game.Run(0.5f); // the swell under way runs out, then the press holds
    EXPECT_NEAR(Scale(), 0.95f, 1e-4f);
    game.Run(1.0f);
    EXPECT_NEAR(Scale(), 0.95f, 1e-4f) << "no bounce while pressed";

    game.host.Release(inside);
    game.Run(0.05f);
    EXPECT_FALSE(bounce.Enabled()) << "the release tween is still running";
    game.Run(0.1f);
    EXPECT_TRUE(bounce.Enabled());
    // The bounce woke at some point in the last 0.1 s, so it is now 0.75 to 0.85 s into its cycle.
    // Even at 0.85 s it has only shrunk back to about 1.06, which is still above the limit.
    game.Run(0.5f + 0.25f);
    EXPECT_GT(Scale(), 1.05f) << "the bounce started over: rest, then swell";
}

} // namespace
