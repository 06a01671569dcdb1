/*
 * Builds sequences out of tweens, pauses and callbacks, plays them frame by frame and checks both
 * the rectangle and the order of the noted events. The layout grows as the calls are made: Append
 * goes after the end so far, Join starts together with the tween appended before it,
 * InsertCallback takes a time of its own, and the Prepend calls push the rest later. The result
 * then plays as one tween, with loops, kill and completion for the whole.
 */
#include "engine/core/Scene.h"
#include "engine/tween/Tweens.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace engine;

namespace {

struct SequenceTest : ::testing::Test
{
    Scene scene;
    Object& object = scene.CreateObject("moved");
    RectTransform& rect = object.Rect();
    std::vector<std::string> events;

    void Frames(int count, float seconds = 0.05f)
    {
        for (int i = 0; i < count; ++i) {
            scene.Advance(seconds);
            scene.FinishFrame();
        }
    }
    // The callback keeps its own copy of the text, because it runs after the argument is gone.
    std::function<void()> Note(const std::string& what)
    {
        return [this, what] { events.push_back(what); };
    }
};

TEST_F(SequenceTest, LaysOutAppendJoinInsertIntervalsAndCallbacks)
{
    Sequence& sequence = Tweens::CreateSequence();
    sequence
        .Append(Tweens::AnchorPosXTo(rect, 100, 0.2f).SetEase(Ease::Linear)) // 0 .. 0.2
        .Join(Tweens::ScaleTo(rect, 2, 0.1f).SetEase(Ease::Linear))          // 0 .. 0.1
        .Append(Tweens::AnchorPosYTo(rect, 50, 0.2f).SetEase(Ease::Linear))  // 0.2 .. 0.4
        .InsertCallback(0.1f, Note("at 0.1"))
        .AppendInterval(0.2f)
        .AppendCallback(Note("at 0.6"))
        .PrependInterval(0.1f); // everything 0.1 later
    sequence.OnComplete(Note("complete"));
    // Three parts of 0.2 and the prepended 0.1; the joined scale and the callbacks add nothing.
    EXPECT_FLOAT_EQ(sequence.Duration(), 0.7f);

    Frames(2); // 0.1: the prepended pause is over
    EXPECT_FLOAT_EQ(rect.AnchoredPosition().x, 0);
    Frames(1); // 0.15
    // 0.05 s into a move of 0.2 s gives a quarter of 100, and the same 0.05 s is half of the
    // scale's 0.1.
    EXPECT_NEAR(rect.AnchoredPosition().x, 25, 1e-3f);
    EXPECT_NEAR(rect.LocalScale().x, 1.5f, 1e-3f);
    EXPECT_TRUE(events.empty());
    // The callback inserted at 0.1 is due at 0.2, because the later PrependInterval moved it too.
    Frames(1); // 0.2
    EXPECT_EQ(events, (std::vector<std::string>{"at 0.1"}));
    EXPECT_FLOAT_EQ(rect.LocalScale().x, 2);
    Frames(3); // 0.35: the second move has started where the first ended
    EXPECT_FLOAT_EQ(rect.AnchoredPosition().x, 100);
    // The second move runs from 0.3 to 0.5, so 0.35 is a quarter of the way to 50.
    EXPECT_NEAR(rect.AnchoredPosition().y, 12.5f, 1e-3f);
    Frames(5); // 0.6
    EXPECT_FLOAT_EQ(rect.AnchoredPosition().y, 50);
    EXPECT_EQ(events.size(), 1u);
    Frames(2); // 0.7
    EXPECT_EQ(events, (std::vector<std::string>{"at 0.1", "at 0.6", "complete"}));
}

TEST_F(SequenceTest, PrependPutsATweenFirstAndALongFrameStillRunsEveryCallbackInOrder)
{
    Sequence& sequence = Tweens::CreateSequence();
    sequence.AppendCallback(Note("a"))
        .Append(Tweens::AnchorPosXTo(rect, 10, 0.1f))
        .AppendCallback(Note("b"))
        .Prepend(Tweens::AnchorPosYTo(rect, 20, 0.3f));
    sequence.OnComplete(Note("done"));
    // The prepended 0.3 s move pushes a to 0.3 and b to 0.4, so after 0.2 s neither is due.
    Frames(1, 0.2f);
    EXPECT_TRUE(events.empty());
    EXPECT_GT(rect.AnchoredPosition().y, 0);
    Frames(1, 1.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"a", "b", "done"}));
    EXPECT_FLOAT_EQ(rect.AnchoredPosition().x, 10);
    EXPECT_FLOAT_EQ(rect.AnchoredPosition().y, 20);
}

TEST_F(SequenceTest, AnEndlessRestartingSequencePlaysEveryLoopFromItsStart)
{
    // A wiggle: out to +5 degrees, to -5, back to 0, then a pause.
    Sequence& wiggle = Tweens::CreateSequence();
    // One loop is 0.5 s, three turns of 0.1 and a pause of 0.2, with its callback at 0.3.
    wiggle.Append(Tweens::RotateTo(rect, {0, 0, 5}, 0.1f))
        .Append(Tweens::RotateTo(rect, {0, 0, -5}, 0.1f))
        .Append(Tweens::RotateTo(rect, {0, 0, 0}, 0.1f))
        .AppendCallback(Note("loop"))
        .AppendInterval(0.2f)
        .SetLoops(Tween::kForever);
    Weak<Tween> handle = &wiggle;
    Frames(2); // 0.1
    EXPECT_NEAR(rect.LocalEulerAngles().z, 5, 1e-3f);
    Frames(10); // 0.6: into the second loop
    EXPECT_NEAR(rect.LocalEulerAngles().z, 5, 1e-3f);
    EXPECT_EQ(events.size(), 1u);
    // 17 frames make 0.85 s, just past the second callback at 0.8.
    Frames(5);
    EXPECT_EQ(events.size(), 2u);
    handle->Kill();
    EXPECT_FALSE(handle);
    Frames(2);
    EXPECT_EQ(scene.System<TweenSystem>().Count(), 0u) << "its tweens go with it";
}

TEST_F(SequenceTest, AYoyoSequencePlaysBackwards)
{
    Sequence& sequence = Tweens::CreateSequence();
    sequence.Append(Tweens::AnchorPosXTo(rect, 10, 0.2f).SetEase(Ease::Linear))
        .Append(Tweens::AnchorPosYTo(rect, 10, 0.2f).SetEase(Ease::Linear))
        .SetLoops(2, LoopType::Yoyo);
    Frames(9); // 0.45: going back through the second move
    EXPECT_FLOAT_EQ(rect.AnchoredPosition().x, 10);
    // 0.05 s back through a move of 0.2 s takes a quarter off 10.
    EXPECT_NEAR(rect.AnchoredPosition().y, 7.5f, 1e-3f);
    Frames(7);
    EXPECT_FLOAT_EQ(rect.AnchoredPosition().x, 0);
    EXPECT_FLOAT_EQ(rect.AnchoredPosition().y, 0);
}

TEST_F(SequenceTest, ASequenceDiesSilentlyWhenATargetOfItsTweensDies)
{
    Object& other = scene.CreateObject("other");
    Object* raw = &other;
    Sequence& sequence = Tweens::CreateSequence();
    // The callback at 0.1 destroys the target of the tween that comes next, while the sequence is
    // playing.
    sequence.Append(Tweens::AnchorPosXTo(rect, 10, 0.1f))
        .AppendCallback([this, raw] { scene.DestroyImmediate(*raw); })
        .Append(Tweens::AnchorPosXTo(other.Rect(), 10, 0.1f))
        .AppendCallback(Note("never"));
    sequence.OnComplete(Note("never")).OnKill(Note("never"));
    // 0.3 s, longer than the whole 0.2 s, so a sequence that had lived on would have left a note.
    Frames(6);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(scene.System<TweenSystem>().Count(), 0u);
}

TEST_F(SequenceTest, CompletingASequenceRunsItToItsEnd)
{
    Sequence& sequence = Tweens::CreateSequence();
    sequence.Append(Tweens::AnchorPosXTo(rect, 10, 1)).AppendCallback(Note("end"));
    // No frame has run: Kill(true) itself moves the tween to its end and runs the callback before
    // it returns.
    sequence.Kill(true);
    EXPECT_FLOAT_EQ(rect.AnchoredPosition().x, 10);
    EXPECT_EQ(events, (std::vector<std::string>{"end"}));
}

} // namespace
