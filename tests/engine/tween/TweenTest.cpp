/*
 * Steps a scene by hand and watches tweens move a float on a component or the rectangle of another
 * object. The scene's TweenSystem drops tweens that finish, are killed or lose their target, so
 * tests hold a Weak handle that then reads null. Holder notes the callbacks in one list, which
 * pins both their order and their absence. Expected values follow from frames of 0.1 s and mostly
 * linear easing.
 */
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace engine;

namespace {

// A component that owns a value to tween and writes down what happens to it.
class Holder : public Component
{
public:
    float value = 0;
    std::vector<std::string> events;

    // Tweens value through a getter and a setter, with this component as the target, so
    // Tweens::Kill(holder) finds it.
    Tween& Fade(float end, float seconds)
    {
        return Tweens::To<float>(
            *this, [this] { return value; }, [this](float v) { value = v; }, end, seconds);
    }
    // Adds the callbacks a test can see; step is noted once per loop, the others once per tween.
    Tween& Recorded(float end, float seconds)
    {
        return Fade(end, seconds)
            .OnStart([this] { events.push_back("start"); })
            .OnStepComplete([this] { events.push_back("step"); })
            .OnComplete([this] { events.push_back("complete"); })
            .OnKill([this] { events.push_back("kill"); });
    }
    // Takes the handle by value, so the coroutine keeps its own copy while it is suspended.
    Routine Await(Weak<Tween> tween)
    {
        co_await tween;
        events.push_back("resumed");
    }
};

struct TweenTest : ::testing::Test
{
    Scene scene;
    Object& object = scene.CreateObject("holder");
    Holder& holder = object.AddComponent<Holder>();

    void Frame(float seconds = 0.1f)
    {
        scene.Advance(seconds);
        scene.FinishFrame();
    }
    void Frames(int count, float seconds = 0.1f)
    {
        for (int i = 0; i < count; ++i)
            Frame(seconds);
    }
};

TEST_F(TweenTest, RunsWithTheDefaultEaseAndCallsBackInOrder)
{
    Weak<Tween> tween = &holder.Recorded(1, 1);
    EXPECT_EQ(holder.value, 0) << "a tween first moves on the next frame";
    Frames(5);
    EXPECT_NEAR(holder.value, 0.75f, 1e-4f); // out-quad at one half
    EXPECT_NEAR(tween->ElapsedPercentage(), 0.5f, 1e-4f);
    EXPECT_TRUE(tween->IsPlaying());
    Frames(5);
    EXPECT_FLOAT_EQ(holder.value, 1);
    EXPECT_EQ(holder.events, (std::vector<std::string>{"start", "step", "complete", "kill"}));
    EXPECT_FALSE(tween) << "a finished tween reads null";
    Frame();
    EXPECT_EQ(scene.System<TweenSystem>().Count(), 0u);
}

TEST_F(TweenTest, LoopsRestartYoyoAndIncrement)
{
    struct Case
    {
        LoopType type;
        float at15;  // value after 1.5 s of loops of 1 s, linear, 0 to 1
        float atEnd; // after both loops
    };
    // At 1.5 s the second loop is half done: Restart runs 0 to 1 again, Yoyo 1 back to 0, and
    // Incremental goes on from 1 to 2.
    for (const Case& c : {Case{LoopType::Restart, 0.5f, 1}, Case{LoopType::Yoyo, 0.5f, 0},
                          Case{LoopType::Incremental, 1.5f, 2}}) {
        holder.value = 0;
        holder.events.clear();
        holder.Recorded(1, 1).SetEase(Ease::Linear).SetLoops(2, c.type);
        Frames(15);
        EXPECT_NEAR(holder.value, c.at15, 1e-4f) << static_cast<int>(c.type);
        Frames(5);
        EXPECT_NEAR(holder.value, c.atEnd, 1e-4f) << static_cast<int>(c.type);
        EXPECT_EQ(holder.events, (std::vector<std::string>{"start", "step", "step", "complete", "kill"}));
    }
}

TEST_F(TweenTest, AnEndlessYoyoKeepsGoingUntilKilledAndCompleteEndsTheCurrentLoop)
{
    Weak<Tween> tween =
        &holder.Recorded(1, 0.5f).SetEase(Ease::Linear).SetLoops(Tween::kForever, LoopType::Yoyo);
    Frames(7); // 0.7 s: on the way back
    // 0.2 s into the loop back from 1: 1 - 0.2 / 0.5 = 0.6. The share of 0.4 checked below counts
    // the current loop alone.
    EXPECT_NEAR(holder.value, 0.6f, 1e-4f);
    EXPECT_TRUE(tween->IsPlaying());
    EXPECT_NEAR(tween->ElapsedPercentage(false), 0.4f, 1e-4f);
    // The loop in progress runs backwards, so completing it ends at 0 and notes a second step.
    tween->Complete();
    EXPECT_NEAR(holder.value, 0, 1e-5f);
    EXPECT_EQ(holder.events, (std::vector<std::string>{"start", "step", "step", "complete", "kill"}));
    EXPECT_FALSE(tween);
}

TEST_F(TweenTest, DelayRelativeFromAndPause)
{
    holder.value = 10;
    // Relative to the value of 10, the end is 15, reached after 0.5 s of delay and 1 s of
    // movement, 15 frames in all.
    holder.Fade(5, 1).SetRelative().SetEase(Ease::Linear).SetDelay(0.5f);
    Frames(5);
    EXPECT_FLOAT_EQ(holder.value, 10) << "still in its delay";
    Frames(10);
    EXPECT_NEAR(holder.value, 15, 1e-4f);

    // From turns the tween round: it jumps to 0 and runs to the 15 that stood there, so half way
    // is 7.5.
    Weak<Tween> from = &holder.Fade(0, 1).From().SetEase(Ease::Linear);
    EXPECT_FLOAT_EQ(holder.value, 0) << "from takes the given value at once";
    Frames(5);
    EXPECT_NEAR(holder.value, 7.5f, 1e-4f);
    from->Pause();
    // Paused frames do not count, so five more after Play finish the tween.
    Frames(3);
    EXPECT_NEAR(holder.value, 7.5f, 1e-4f);
    EXPECT_FALSE(from->IsPlaying());
    from->Play();
    Frames(5);
    EXPECT_NEAR(holder.value, 15, 1e-4f);
}

TEST_F(TweenTest, UnscaledTweensRunWhileTheTimeScaleIsZero)
{
    float scaled = 0;
    Tweens::To<float>(
        holder, [&scaled] { return scaled; }, [&scaled](float v) { scaled = v; }, 1, 1)
        .SetEase(Ease::Linear);
    holder.Fade(1, 1).SetEase(Ease::Linear).SetUnscaled();
    Time::SetTimeScale(0);
    Frames(5);
    EXPECT_EQ(scaled, 0);
    EXPECT_NEAR(holder.value, 0.5f, 1e-4f);
    // Set back for the second half, and because the static scale would otherwise carry over into
    // later tests.
    Time::SetTimeScale(1);
    // The unscaled tween has now had ten frames and is done; the scaled one has had five.
    Frames(5);
    EXPECT_NEAR(scaled, 0.5f, 1e-4f);
    EXPECT_FLOAT_EQ(holder.value, 1);
}

TEST_F(TweenTest, KillWithOrWithoutCompletingAndKillingEveryTweenOfATarget)
{
    Weak<Tween> first = &holder.Recorded(1, 1);
    Frames(2);
    first->Kill();
    // A plain kill notes neither step nor complete and leaves the value short of its end.
    EXPECT_EQ(holder.events, (std::vector<std::string>{"start", "kill"}));
    EXPECT_LT(holder.value, 1);

    holder.events.clear();
    holder.Recorded(1, 1);
    Frame();
    // Made after the frame, so this one has not begun when it is killed; completing it still notes
    // its start.
    holder.Recorded(2, 1);
    EXPECT_TRUE(Tweens::IsTweening(holder));
    EXPECT_EQ(Tweens::Kill(holder, true), 2);
    EXPECT_FLOAT_EQ(holder.value, 2) << "both jump to their ends, in the order they were made";
    EXPECT_EQ(holder.events, (std::vector<std::string>{"start", "step", "complete", "kill", "start", "step",
                                                       "complete", "kill"}));
    EXPECT_FALSE(Tweens::IsTweening(holder));
}

TEST_F(TweenTest, ATweenDiesWithItsTargetAndNoCallbackRuns)
{
    Object& other = scene.CreateObject("target");
    Weak<Tween> tween =
        &Tweens::ScaleTo(other.Rect(), 2, 1).OnComplete([this] { holder.events.push_back("x"); });
    // Both callbacks write to holder, which outlives the target, so a call would show.
    tween->OnKill([this] { holder.events.push_back("x"); });
    Frames(3);
    scene.Destroy(other);
    // Long enough for the tween of 1 s to have finished had it lived.
    Frames(10);
    EXPECT_FALSE(tween);
    EXPECT_TRUE(holder.events.empty());
    EXPECT_EQ(scene.System<TweenSystem>().Count(), 0u);
}

TEST_F(TweenTest, AnObjectDestroyedInItsOwnTweensCompletionIsLeftAlone)
{
    Object& other = scene.CreateObject("target");
    Object* raw = &other;
    // Both tweens last 0.1 s, so the first destroys the object while the second still has it as
    // its target, and the second's OnKill must stay silent.
    Tweens::MoveTo(other.Rect(), {10, 10, 0}, 0.1f).OnComplete([this, raw] { scene.DestroyImmediate(*raw); });
    Tweens::ScaleTo(other.Rect(), 3, 0.1f).OnKill([this] { holder.events.push_back("x"); });
    Frames(3);
    EXPECT_EQ(scene.Find("target"), nullptr);
    EXPECT_TRUE(holder.events.empty());
}

TEST_F(TweenTest, AWaitOnAKilledTweenResumes)
{
    Weak<Tween> tween = &holder.Fade(1, 5);
    holder.StartRoutine(holder.Await(tween));
    Frames(2);
    EXPECT_TRUE(holder.events.empty());
    tween->Kill();
    Frames(2);
    EXPECT_EQ(holder.events, (std::vector<std::string>{"resumed"}));

    // And one that finishes, awaited through the reference the shortcut returns.
    holder.events.clear();
    holder.StartRoutine(holder.Await(&holder.Fade(2, 0.25f)));
    // 0.2 s of 0.25, so the wait must still hold.
    Frames(2);
    EXPECT_TRUE(holder.events.empty());
    Frames(2);
    EXPECT_EQ(holder.events, (std::vector<std::string>{"resumed"}));
}

TEST_F(TweenTest, TweensRunOnInactiveObjects)
{
    Object& other = scene.CreateObject("hidden");
    other.SetActive(false);
    Tweens::AnchorPosTo(other.Rect(), {100, 0}, 0.5f);
    Frames(5);
    // The tween advances with the scene, so an inactive target does not hold it up.
    EXPECT_FLOAT_EQ(other.Rect().AnchoredPosition().x, 100);
}

} // namespace
