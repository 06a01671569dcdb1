/*
 * Checks when coroutine routines run, resume and end, by having a component record a line at each
 * step they take. StartRoutine runs a routine up to its first wait and returns a handle that reads
 * as false once the routine has ended or been stopped. Later steps happen inside frames, so each
 * test alternates between driving frames and reading the recorded steps.
 */
#include "engine/core/Scene.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace engine;

namespace {

// Records the steps its routines take, so a test can read the order back.
class Recorder : public Component
{
public:
    std::vector<std::string> steps;
    Routine Count(int times, float seconds)
    {
        for (int i = 0; i < times; ++i) {
            steps.push_back("tick " + std::to_string(i));
            co_await WaitSeconds{seconds};
        }
        steps.push_back("done");
    }

    Routine StopsItself()
    {
        steps.push_back("before");
        // The routine is running while it is stopped, so it carries on to its next wait and is not
        // resumed from there.
        StopAllRoutines();
        steps.push_back("still in the same step");
        co_await NextFrame{};
        steps.push_back("never");
    }

    Routine Inner()
    {
        steps.push_back("inner start");
        co_await NextFrame{};
        steps.push_back("inner end");
    }

    Routine Outer()
    {
        steps.push_back("outer start");
        co_await Inner();
        steps.push_back("outer end");
    }

    Routine Waits(RoutineHandle other)
    {
        // Waiting on a handle ends when the other routine is over, whether it finished or was
        // stopped.
        co_await other;
        steps.push_back("other finished");
    }

    Routine Forever()
    {
        for (;;)
            co_await NextFrame{};
    }
};

struct RoutineTest : ::testing::Test
{
    Scene scene;
    // References are bound in declaration order, so the scene has to come before the object and
    // the object before the recorder.
    Object& object = scene.CreateObject("recorder");
    Recorder& recorder = object.AddComponent<Recorder>();

    void Frame(float seconds = 0.1f)
    {
        scene.Advance(seconds);
        scene.FinishFrame();
    }
};

TEST_F(RoutineTest, RunsToItsFirstWaitAtOnceAndAZeroWaitResumesOnALaterFrame)
{
    // The zero wait still costs a frame each time: tick 0 at the start, tick 1 in the first frame,
    // done in the second.
    recorder.StartRoutine(recorder.Count(2, 0));
    EXPECT_EQ(recorder.steps, (std::vector<std::string>{"tick 0"}));
    Frame();
    EXPECT_EQ(recorder.steps.size(), 2u);
    Frame();
    EXPECT_EQ(recorder.steps.back(), "done");
}

TEST_F(RoutineTest, ScaledWaitsStandStillWhileTimeIsStopped)
{
    recorder.StartRoutine(recorder.Count(1, 0.5f));
    Time::SetTimeScale(0);
    for (int i = 0; i < 10; ++i)
        Frame(0.1f);
    EXPECT_EQ(recorder.steps.size(), 1u);
    Time::SetTimeScale(1);
    // Six frames make 0.6 seconds, past the 0.5 waited for with a frame to spare for rounding. The
    // ten stopped frames before them counted for nothing.
    for (int i = 0; i < 6; ++i)
        Frame(0.1f);
    EXPECT_EQ(recorder.steps.back(), "done");
}

TEST_F(RoutineTest, StoppedFromInsideItselfEndsAtItsNextWait)
{
    RoutineHandle running = recorder.StartRoutine(recorder.StopsItself());
    EXPECT_FALSE(running);
    Frame();
    Frame();
    EXPECT_EQ(recorder.steps, (std::vector<std::string>{"before", "still in the same step"}));
}

TEST_F(RoutineTest, AwaitedRoutineRunsInsideItsCaller)
{
    recorder.StartRoutine(recorder.Outer());
    EXPECT_EQ(recorder.steps, (std::vector<std::string>{"outer start", "inner start"}));
    Frame();
    // The caller goes on in the same frame in which the inner routine ends.
    EXPECT_EQ(recorder.steps,
              (std::vector<std::string>{"outer start", "inner start", "inner end", "outer end"}));
}

TEST_F(RoutineTest, WhoeverWaitsOnAStoppedRoutineResumes)
{
    RoutineHandle forever = recorder.StartRoutine(recorder.Forever());
    recorder.StartRoutine(recorder.Waits(forever));
    Frame();
    EXPECT_TRUE(recorder.steps.empty());
    recorder.StopRoutine(forever);
    Frame();
    EXPECT_EQ(recorder.steps, (std::vector<std::string>{"other finished"}));
}

TEST_F(RoutineTest, DeactivatingTheObjectEndsItsRoutinesButNotItsDelayedCalls)
{
    RoutineHandle counting = recorder.StartRoutine(recorder.Count(5, 0));
    bool called = false;
    // Due at 0.15, so it falls in the second frame of 0.1, well after the object went inactive.
    recorder.Invoke([&called] { called = true; }, 0.15f);
    object.SetActive(false);
    EXPECT_FALSE(counting);
    Frame(0.1f);
    Frame(0.1f);
    EXPECT_TRUE(called);
    EXPECT_EQ(recorder.steps.size(), 1u);
}

TEST_F(RoutineTest, DestroyingTheOwnerFreesSuspendedRoutines)
{
    RoutineHandle forever = recorder.StartRoutine(recorder.Forever());
    scene.Destroy(object);
    EXPECT_TRUE(forever) << "destruction waits for the end of the frame";
    Frame();
    EXPECT_FALSE(forever);
    Frame();
    // The scene's own count shows that the endless routine was released, not merely cut off from
    // its handle.
    EXPECT_EQ(scene.Routines().Count(), 0u);
}

} // namespace
