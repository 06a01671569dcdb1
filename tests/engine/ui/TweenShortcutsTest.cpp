/*
 * Checks that fades and colour tweens started from a UI component can be awaited by a routine, can
 * run on unscaled time and end with their graphic. Alert's routines push Time::Now() each time an
 * awaited fade lets them go on, so the tests read both the number of resumes and their timing from
 * steps. Time moves only by the frames the tests run.
 */
#include "engine/core/Time.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "support/UiFixture.h"

#include <vector>

using namespace engine;
using namespace ui_test;

namespace {

// Fades an overlay in and half out, noting the time at each step, as an alert does.
class Alert : public Component
{
public:
    std::vector<double> steps;
    Routine Play(CanvasGroup* group)
    {
        co_await group->FadeTo(1, 0.5f);
        steps.push_back(Time::Now());
        co_await group->FadeTo(0.5f, 0.5f);
        steps.push_back(Time::Now());
    }
    Routine Await(Graphic* graphic)
    {
        co_await graphic->FadeTo(0, 1);
        steps.push_back(Time::Now());
    }
};

using TweenShortcutsTest = UiFixture;

TEST_F(TweenShortcutsTest, AGroupFadesWhileARoutineWaitsOnEachFade)
{
    Object& overlay = Place(canvas, "BossAlertView", {0, 0, 1080, 1920});
    CanvasGroup& group = overlay.AddComponent<CanvasGroup>();
    group.SetAlpha(0);
    Alert& alert = overlay.AddComponent<Alert>();
    alert.StartRoutine(alert.Play(&group));
    // 15 frames of 0.02 s come to 0.3 s, inside the first 0.5 s fade, so alpha must lie strictly
    // between its ends.
    for (int i = 0; i < 15; ++i)
        Frame(0.02f);
    EXPECT_GT(group.Alpha(), 0.3f);
    EXPECT_LT(group.Alpha(), 1);
    // Another 1.2 s brings the total to 1.5 s, past the end of both fades at about 0.5 s and 1.0
    // s.
    for (int i = 0; i < 60; ++i)
        Frame(0.02f);
    EXPECT_FLOAT_EQ(group.Alpha(), 0.5f);
    ASSERT_EQ(alert.steps.size(), 2u);
    EXPECT_NEAR(alert.steps[0], 0.5, 0.03);
    EXPECT_NEAR(alert.steps[1], 1.0, 0.03);
}

TEST_F(TweenShortcutsTest, AGraphicsTweensRunOnRealTimeWhenAskedAndDieWithIt)
{
    Object& text = Place(canvas, "TurnsLeftText", {0, 0, 100, 100});
    Graphic& graphic = *text.GetComponent<Graphic>();
    // With scaled time stopped, the colour can reach red only if SetUnscaled moved the tween to
    // real time.
    Time::SetTimeScale(0);
    graphic.ColorTo({1, 0, 0, 1}, 0.2f).SetUnscaled();
    for (int i = 0; i < 15; ++i)
        Frame();
    EXPECT_EQ(graphic.Color(), glm::vec4(1, 0, 0, 1));
    // The scale is static and outlives this step; the fade awaited below is not set to unscaled,
    // so it is put back first.
    Time::SetTimeScale(1);

    Object& watcher = scene.CreateObject("Watcher");
    Alert& alert = watcher.AddComponent<Alert>();
    alert.StartRoutine(alert.Await(&graphic));
    Frame();
    scene.Destroy(text);
    for (int i = 0; i < 3; ++i) // gone at the frame's end; the tween dies next; the wait ends after
        Frame();
    EXPECT_EQ(alert.steps.size(), 1u) << "whoever waits on a tween that died with its graphic resumes";
    EXPECT_EQ(scene.System<TweenSystem>().Count(), 0u);
}

} // namespace
