/*
 * Runs the small decorative motions of the interface on simulated time and samples the transform,
 * colour, texture window or particles they change. Besides the motion itself, the tests check what
 * happens when a component is switched off, copied or started twice. The fixture supplies one bare
 * object to which each test adds its component. Components that read their settings on waking are
 * added while the object is inactive. The particle tests extend the fixture with a goal and a
 * system whose particles they place themselves.
 */
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RawImage.h"
#include "foundation/presentation/CartAnimation.h"
#include "foundation/presentation/TurnsLeftAnimation.h"
#include "foundation/presentation/UIBouncingScale.h"
#include "foundation/presentation/UIBumpMove.h"
#include "foundation/presentation/UIParticleTargetFollow.h"
#include "foundation/presentation/UIPatternMove.h"
#include "foundation/presentation/UIRandomRotate.h"
#include "foundation/presentation/WorldSelectionAnimation.h"
#include "support/GameScene.h"
#include "support/ScriptedRandom.h"

#include <gtest/gtest.h>

using namespace morsel;
using testing_support::ScriptedRandom;

namespace {

struct MotionComponentsTest : ::testing::Test
{
    testing_support::GameScene game;
    engine::Object& object = game.scene.CreateObject("Decoration");

    // Runs for that much longer and then samples, so successive calls add up: 0.4 and then 0.25
    // looks at 0.65 s.
    float ScaleAt(float seconds)
    {
        game.Run(seconds);
        return object.Rect().LocalScale().x;
    }
};

TEST_F(MotionComponentsTest, ABounceRestsThenSwellsAndShrinksLinearlyUnlessItsButtonIsOff)
{
    auto& bounce = object.AddComponent<UIBouncingScale>();
    EXPECT_FLOAT_EQ(ScaleAt(0.4f), 1) << "idle first";
    // The swell starts at 0.5 s and lasts 0.25 s, so at 0.65 s it has covered 0.15 / 0.25 of the
    // 0.1, giving 1.06. The shrink takes as long again and ends at 1.0 s.
    EXPECT_NEAR(ScaleAt(0.25f), 1.06f, 0.01f) << "halfway up the swell, linearly";
    EXPECT_NEAR(ScaleAt(0.1f), 1.1f, 0.01f);
    EXPECT_NEAR(ScaleAt(0.25f), 1.0f, 0.01f);

    bounce.SetEnabled(false);
    object.AddComponent<engine::Button>().SetInteractable(false);
    // Puts the scale back to exactly 1 while the bounce is off, so that a change seen below can
    // only come from the bounce.
    object.Rect().SetLocalScale({1, 1, 1});
    bounce.SetEnabled(true);
    // Six samples over 1.2 s span more than one full cycle, so a swell could not slip between
    // them.
    for (int i = 0; i < 6; ++i)
        EXPECT_FLOAT_EQ(ScaleAt(0.2f), 1) << "a button that is off keeps its scale";
}

TEST_F(MotionComponentsTest, TheCartBumpsForeverAndStopsWhereItIsWhenDisabled)
{
    // The component is given no reference to the cart, only a child with this name, which exists
    // before the component is added.
    engine::Object& cart = object.AddChild("CartImage");
    cart.Rect().SetAnchoredPosition({0, 5});
    auto& animation = object.AddComponent<CartAnimation>();
    game.Run(0.2f);
    EXPECT_NEAR(cart.Rect().AnchoredPosition().y, 15, 0.01f);
    game.Run(0.2f);
    EXPECT_NEAR(cart.Rect().AnchoredPosition().y, 5, 0.01f) << "yoyo";
    // 0.1 s into the next rise the cart is between its two ends, so the stop below can be told
    // apart from a finished or rewound tween.
    game.Run(0.1f);
    animation.SetEnabled(false);
    const float stopped = cart.Rect().AnchoredPosition().y;
    EXPECT_GT(stopped, 5.5f);
    game.Run(0.3f);
    EXPECT_FLOAT_EQ(cart.Rect().AnchoredPosition().y, stopped) << "killed, not completed";
    animation.SetEnabled(true);
    // Bumping from wherever it had stopped would move the cart's base a little with each switch
    // off and on.
    EXPECT_FLOAT_EQ(cart.Rect().AnchoredPosition().y, 5) << "back to its place before bumping again";
}

TEST_F(MotionComponentsTest, TheTurnsTextFlashesOnceHoweverOftenAskedAndGetsItsColourBack)
{
    auto& label = object.AddComponent<engine::Label>();
    label.SetColor({0, 0, 1, 1});
    auto& flash = object.AddComponent<TurnsLeftAnimation>();
    flash.StartFlash();
    flash.StartFlash();
    // The flash goes to red in 0.5 s and returns in the next 0.5 s.
    game.Run(0.5f);
    EXPECT_NEAR(label.Color().r, 1, 0.01f);
    EXPECT_NEAR(label.Color().b, 0, 0.01f);
    game.Run(0.5f);
    EXPECT_NEAR(label.Color().b, 1, 0.01f) << "and back";
    // Leaves the label part of the way to red, so the colour checked next must have been restored
    // by the stop.
    game.Run(0.2f);
    flash.StopFlash();
    EXPECT_EQ(label.Color(), glm::vec4(0, 0, 1, 1));
    EXPECT_FALSE(engine::Tweens::IsTweening(label)) << "one flash ran, and it is gone";
    // A stop with no flash under way must leave the component able to start again.
    flash.StopFlash();
    flash.StartFlash();
    // Kill returns how many tweens it ended, so this also shows that the new flash is a single
    // one.
    EXPECT_EQ(engine::Tweens::Kill(label), 1) << "a new flash after the stop";
}

TEST_F(MotionComponentsTest, ACopyOfAFlashingTextFlashesOnItsOwn)
{
    auto& label = object.AddComponent<engine::Label>();
    object.AddComponent<TurnsLeftAnimation>().StartFlash();
    // The copy is taken in mid-flash. StartFlash does nothing while a flash is running, so a copy
    // that inherited that state would never start its own.
    engine::Object& copy = game.scene.Instantiate(object);
    auto& copiedFlash = copy.Require<TurnsLeftAnimation>();
    copiedFlash.StartFlash();
    EXPECT_TRUE(engine::Tweens::IsTweening(copy.Require<engine::Label>()));
    copiedFlash.StopFlash();
    EXPECT_TRUE(engine::Tweens::IsTweening(label)) << "the original's flash is not the copy's";
}

TEST_F(MotionComponentsTest, TheWorldTurnsOnGameTimeWhileItsShadowKeepsItsPlace)
{
    engine::Object& world = object.AddChild("Image");
    // As a child of the world image, the shadow would turn along with it. To stay in place it
    // needs a local rotation that cancels its parent's.
    engine::Object& shadow = world.AddChild("Shadow");
    engine::Object& front = object.AddChild("ImageFront");
    engine::Object& clouds = object.AddChild("Clouds");
    engine::Object& back = object.AddChild("CloudsBack");
    object.AddComponent<WorldSelectionAnimation>();
    game.Frames(60);
    EXPECT_NEAR(world.Rect().LocalEulerAngles().z, 10, 0.01f);
    EXPECT_NEAR(front.Rect().LocalEulerAngles().z, 10, 0.01f);
    // This reads the rotation in world space and in radians, whereas the checks around it read
    // local angles in degrees.
    EXPECT_NEAR(glm::eulerAngles(shadow.Rect().Rotation()).z, 0, 1e-4f);
    EXPECT_NEAR(clouds.Rect().LocalEulerAngles().z, 2, 0.01f);
    EXPECT_NEAR(back.Rect().LocalEulerAngles().z, 1, 0.01f);
    // Frames still pass at a time scale of zero, but no game time does, so the angle has to stay
    // at 10.
    engine::Time::SetTimeScale(0);
    game.Frames(60);
    EXPECT_NEAR(world.Rect().LocalEulerAngles().z, 10, 0.01f);
}

TEST_F(MotionComponentsTest, ABumpGoesOutAndBackThenRestsAndADisabledOneIsBackAtItsStart)
{
    object.SetActive(false); // authored before it wakes
    object.Rect().SetAnchoredPosition({30, 40});
    auto& bump = object.AddComponent<UIBumpMove>();
    bump.SetMoveValue({0, 20});
    object.SetActive(true);
    // The bump is added to the authored position: 40 + 20 = 60 after 0.1 s, and back at 40 after
    // 0.2 s.
    game.Run(0.1f);
    EXPECT_NEAR(object.Rect().AnchoredPosition().y, 60, 0.01f);
    game.Run(0.1f);
    EXPECT_NEAR(object.Rect().AnchoredPosition().y, 40, 0.01f);
    game.Run(0.5f);
    EXPECT_NEAR(object.Rect().AnchoredPosition().y, 40, 0.01f) << "resting";
    game.Run(0.1f);
    // The tolerance is wider here, since the frame steps of a whole cycle have added up and the
    // sample may miss the exact peak.
    EXPECT_NEAR(object.Rect().AnchoredPosition().y, 60, 0.5f) << "and again";
    // Switched off near its peak, the bump returns to its start at once, unlike the cart, which
    // stays where it was.
    bump.SetEnabled(false);
    EXPECT_EQ(object.Rect().AnchoredPosition(), glm::vec2(30, 40));
    game.Run(0.3f);
    EXPECT_EQ(object.Rect().AnchoredPosition(), glm::vec2(30, 40));
}

TEST_F(MotionComponentsTest, AWiggleDrawsItsAnglesFromTheEffectsStreamEveryInterval)
{
    auto effects = std::make_unique<ScriptedRandom>(ScriptedRandom::WhenEmpty::Minimum);
    auto gameDraws = std::make_unique<ScriptedRandom>(ScriptedRandom::WhenEmpty::Minimum);
    // Angles of -2.5, 4 and 1 degrees in the range [-5, 5].
    for (float share : {0.25f, 0.9f, 0.6f})
        effects->QueueValue(share);
    // References are taken before the pointers are moved into the scene. The objects stay at the
    // same address, so the draws can still be read afterwards.
    ScriptedRandom& effectsRef = *effects;
    ScriptedRandom& gameRef = *gameDraws;
    game.scene.SetEffectsRandom(std::move(effects));
    game.scene.SetGameRandom(std::move(gameDraws));

    object.SetActive(false);
    auto& wiggle = object.AddComponent<UIRandomRotate>();
    // The angle is the full width of the wiggle, so 10 means from -5 to 5.
    wiggle.SetRotationAngle(10);
    object.SetActive(true);
    // The first angle is drawn on waking, before a frame has run.
    EXPECT_NEAR(object.Rect().LocalEulerAngles().z, -2.5f, 1e-3f);
    game.Run(1.01f);
    EXPECT_NEAR(object.Rect().LocalEulerAngles().z, 4, 1e-3f);
    EXPECT_EQ(effectsRef.Draws(), (std::vector<std::string>{"float [-5, 5]", "float [-5, 5]"}));
    wiggle.SetEnabled(false);
    game.Run(2);
    // The third queued share is never drawn, because the disabled wiggle lets two more intervals
    // pass.
    EXPECT_EQ(effectsRef.Draws().size(), 2u);
    // Draws taken from the game's stream would shift the random results of play, so a decoration
    // must leave it untouched.
    EXPECT_TRUE(gameRef.Draws().empty());
}

TEST_F(MotionComponentsTest, APatternScrollsItsTextureWindowOnGameTime)
{
    auto& image = object.AddComponent<engine::RawImage>();
    auto& pattern = object.AddComponent<UIPatternMove>();
    // The offset is the distance covered in one second; the window moves but keeps its size.
    pattern.SetOffset({0.5f, -0.25f});
    game.Frames(60);
    EXPECT_NEAR(image.UVRect().x, 0.5f, 1e-4f);
    EXPECT_NEAR(image.UVRect().y, -0.25f, 1e-4f);
    EXPECT_EQ(image.UVRect().Size(), glm::vec2(1, 1));
}

// Adds a goal at x = 100 and a particle system that neither emits nor plays by itself, so the
// particles in it are just those a test has placed.
struct ParticleFollowTest : MotionComponentsTest
{
    engine::Object& goal = game.scene.CreateObject("Goal");
    engine::ParticleSystem* system = nullptr;

    ParticleFollowTest()
    {
        engine::ParticleSettings settings;
        settings.rateOverTime = 0;
        settings.playOnEnable = false;
        system = &object.AddComponent<engine::ParticleSystem>(settings);
        goal.Rect().SetLocalPosition({100, 0, 0});
    }
    // Two still particles: one on the way to the goal, one past it, with lived shares.
    void Place(float lived)
    {
        std::vector<engine::Particle> particles(2);
        particles[0].position = {50, 0, 0};
        particles[1].position = {150, 0, 0};
        for (auto& particle : particles) {
            particle.startLifetime = 10;
            // The lived share is 1 - remaining / start: a share of 0.6 leaves 4 of 10 seconds.
            particle.remainingLifetime = 10 * (1 - lived);
        }
        system->SetParticles(particles);
    }
    // Copies the particles out. The buffer is larger than needed and is then cut to the number the
    // system reports as written.
    std::vector<engine::Particle> Live()
    {
        std::vector<engine::Particle> buffer(10);
        buffer.resize(system->GetParticles(buffer));
        return buffer;
    }
};

TEST_F(ParticleFollowTest, ParticlesThatLivedLongEnoughArePulledAndThosePastTheGoalEnd)
{
    auto& follow = object.AddComponent<UIParticleTargetFollow>();
    follow.SetStartLifeRatio(0.5f);
    follow.SetMagnetMultiplier(30);
    // A share of 0.2 is below the ratio of 0.5, so setting the goal afterwards must not start a
    // pull either.
    Place(0.2f);
    game.Frames(1);
    ASSERT_EQ(Live().size(), 2u);
    EXPECT_EQ(Live()[0].velocity, glm::vec3(0)) << "too young to be pulled";

    follow.SetGoal(&goal);
    game.Frames(1);
    EXPECT_EQ(Live()[0].velocity, glm::vec3(0));
    // The particles are placed afresh with a share of 0.6, which is over the ratio.
    Place(0.6f);
    game.Frames(1);
    const auto live = Live();
    ASSERT_EQ(live.size(), 1u) << "the one past the goal ended";
    // The speed equals the multiplier, not the distance of 50 that remains, and points along x
    // straight at the goal.
    EXPECT_NEAR(live[0].velocity.x, 30, 1e-3f);
    EXPECT_NEAR(live[0].velocity.y, 0, 1e-3f);
}

TEST_F(ParticleFollowTest, WithoutAGoalNothingMoves)
{
    object.AddComponent<UIParticleTargetFollow>().SetMagnetMultiplier(30);
    Place(0.9f);
    game.Frames(2);
    // Without a goal there is also nothing to be past, so the particle at 150 stays alive too.
    ASSERT_EQ(Live().size(), 2u);
    EXPECT_EQ(Live()[0].velocity, glm::vec3(0));
}

} // namespace
