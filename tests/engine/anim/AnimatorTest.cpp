/*
 * Steps an animator by hand through 0.05 s frames and checks the poses, timed events and end
 * notices that come out. The fixture builds an object with one child, registers three states, and
 * gathers clip events and state ends in a single list, so that their order relative to each other
 * is checked too. The tests start a state, advance the scene and read the values back from the
 * animated components.
 */
#include "engine/anim/Animator.h"

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace engine;

namespace {

// Paints nothing; it gives the colour track a Graphic to write to.
class Swatch : public Graphic
{
public:
    void Draw(DrawContext& /*context*/, float /*alpha*/) override {}
};

struct AnimatorTest : ::testing::Test
{
    // Member order matters: the references below are made from those above them, and the scene,
    // built first, is destroyed last. The list likewise comes before the subscriptions whose
    // callbacks write to it.
    Scene scene;
    Object& view = scene.CreateObject("view");
    Object& panel = view.AddChild("Panel");
    CanvasGroup& group = view.AddComponent<CanvasGroup>();
    Swatch& swatch = panel.AddComponent<Swatch>();
    Animator& animator = view.AddComponent<Animator>();
    std::vector<std::string> heard;
    Subscription events =
        animator.ClipEvents().Subscribe([this](std::string_view e) { heard.emplace_back(e); });
    Subscription ends = animator.StateEnded().Subscribe(
        [this](std::string_view s) { heard.push_back("end " + std::string(s)); });

    AnimatorTest()
    {
        animator.AddState("Idle", AnimationClip(1).Scale("", {{0, glm::vec3(1)}}));
        // No length is given, so the clip lasts until its latest key, at 0.4 s.
        animator.AddState("Appear",
                          AnimationClip()
                              .Alpha("", {{0, 0.0f}, {0.4f, 1.0f}})
                              .Scale("Panel", {{0, glm::vec3(0.5f)}, {0.4f, glm::vec3(1)}})
                              .Color("Panel", {{0, glm::vec4(1, 0, 0, 1)}, {0.4f, glm::vec4(1)}})
                              .AnchoredPosition("Panel", {{0.2f, {0, 0}}, {0.4f, {0, 100}, Ease::OutQuad}})
                              .Event(0, "begin")
                              .Event(0.3f, "stamp"));
        animator.AddState(
            "Spin", AnimationClip(0.5f).Rotation("", {{0, 0.0f}, {0.5f, 90.0f}}).Event(0.25f, "half"), true);
    }
    void Frames(int count, float seconds = 0.05f)
    {
        for (int i = 0; i < count; ++i) {
            scene.Advance(seconds);
            scene.FinishFrame();
        }
    }
};

TEST_F(AnimatorTest, PlaysAStateOverChildrenWithItsLengthAndTimedEvents)
{
    animator.Play("Appear");
    EXPECT_EQ(animator.CurrentStateName(), "Appear");
    EXPECT_FLOAT_EQ(animator.CurrentStateLength(), 0.4f);
    EXPECT_FLOAT_EQ(group.Alpha(), 0) << "the first pose shows at once";
    EXPECT_FLOAT_EQ(panel.Rect().LocalScale().x, 0.5f);

    Frames(4); // 0.2
    EXPECT_NEAR(group.Alpha(), 0.5f, 1e-4f);
    // Green runs from 0 (red) to 1 (white), so halfway through the clip it stands at 0.5.
    EXPECT_NEAR(swatch.Color().g, 0.5f, 1e-4f);
    EXPECT_FLOAT_EQ(panel.Rect().AnchoredPosition().y, 0) << "held before its first key";
    EXPECT_EQ(heard, (std::vector<std::string>{"begin"}));
    EXPECT_NEAR(animator.NormalizedTime(), 0.5f, 1e-4f);

    Frames(1);                                                     // 0.25
    // (0.25 - 0.2) / 0.2 = 0.25, and 1 - 0.75 * 0.75 = 0.4375 of the 100 units.
    EXPECT_NEAR(panel.Rect().AnchoredPosition().y, 43.75f, 1e-3f); // out-quad at a quarter of its span
    Frames(2);                                                     // 0.35
    EXPECT_EQ(heard, (std::vector<std::string>{"begin", "stamp"}));
    EXPECT_FALSE(animator.IsFinished());
    Frames(2); // 0.45
    EXPECT_TRUE(animator.IsFinished());
    EXPECT_FLOAT_EQ(group.Alpha(), 1);
    EXPECT_FLOAT_EQ(panel.Rect().AnchoredPosition().y, 100);
    EXPECT_EQ(heard, (std::vector<std::string>{"begin", "stamp", "end Appear"}));
    EXPECT_FLOAT_EQ(animator.NormalizedTime(), 1);
}

TEST_F(AnimatorTest, ALoopingStateRaisesItsEventsEveryLoopAndSpeedScalesItsLength)
{
    animator.SetSpeed(2);
    animator.Play("Spin");
    EXPECT_FLOAT_EQ(animator.CurrentStateLength(), 0.25f);
    Frames(7); // 0.35 s at double speed: 0.7 s into the clip, the second loop
    // 0.7 s is 0.2 s into the second loop, and 0.2 / 0.5 of 90 degrees is 36. Normalized time
    // keeps the finished loops: 0.7 / 0.5 = 1.4.
    EXPECT_NEAR(view.Rect().LocalEulerAngles().z, 36, 1e-2f);
    EXPECT_NEAR(animator.NormalizedTime(), 1.4f, 1e-4f);
    EXPECT_EQ(heard, (std::vector<std::string>{"half"}));
    // Takes the clip from 0.7 to 0.8 s, past the second loop's event at 0.75.
    Frames(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"half", "half"}));
    EXPECT_FALSE(animator.IsFinished());
}

TEST_F(AnimatorTest, AnUnscaledAnimatorPlaysWhileTheTimeScaleIsZero)
{
    Time::SetTimeScale(0);
    animator.Play("Appear");
    Frames(4);
    EXPECT_FLOAT_EQ(group.Alpha(), 0);
    // Time spent at scale zero is not made up: alpha reaches 0.5 from the 0.2 s that follow.
    animator.SetUnscaled(true);
    Frames(4);
    EXPECT_NEAR(group.Alpha(), 0.5f, 1e-4f);
}

TEST_F(AnimatorTest, ACopyAnimatesItsOwnChildrenAndEnablingPlaysTheDefaultState)
{
    // The original is already enabled, so this starts nothing on it; the copy plays the state as
    // it is enabled.
    animator.SetDefaultState("Appear");
    Object& copy = scene.Instantiate(view);
    Frames(4);
    EXPECT_NEAR(copy.Require<CanvasGroup>().Alpha(), 0.5f, 1e-4f);
    EXPECT_NEAR(copy.Get("Panel").Rect().LocalScale().x, 0.75f, 1e-4f);
    EXPECT_FLOAT_EQ(panel.Rect().LocalScale().x, 1) << "the original is left alone";
}

} // namespace
