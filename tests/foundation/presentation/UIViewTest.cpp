/*
 * Checks how a screen opens and closes: its alpha, whether it takes or blocks touches, when it
 * reports, and when its object is switched off. Build makes one view, either fading by itself or
 * driven by an animator, and subscriptions note the frame of each report. The tests count frames
 * from the call to the report and turn them into seconds with the host's fixed frame length.
 * Several run with the game's time scale at zero, which must not change the timing.
 */
#include "foundation/presentation/UIView.h"

#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "support/GameScene.h"
#include "support/ViewScene.h"

#include <gtest/gtest.h>
#include <optional>

using namespace morsel;
using testing_support::AddCanvas;
using testing_support::AddView;

namespace {

constexpr float kFrame = engine::VirtualHost::kFrame;

struct UIViewTest : ::testing::Test
{
    testing_support::GameScene game;
    UIView* view = nullptr;
    // Empty until the matching event fires, so they serve both as a flag to wait on and as the
    // time of the event.
    std::optional<std::uint64_t> openedFrame, closedFrame;
    engine::Subscription opened, closed;

    // A view made as the scene makes its screens, its creation step run.
    UIView& Build(float fadingTime = 0.5f, bool animated = false)
    {
        // The lambda runs during the load and sets the view, so the settings below it and the
        // subscriptions after the load have an object to work on.
        game.scene.Load([&](engine::Scene& scene) {
            view = &AddView(AddCanvas(scene), "home");
            view->SetFadingTime(fadingTime);
            if (animated) {
                auto& animator = view->GetObject().AddComponent<engine::Animator>();
                // The clips last 0.4 s and 0.3 s, both unlike the default fade of 0.5 s, so the
                // measured time tells which of the two drove the view.
                animator.AddState("Appear", engine::AnimationClip(0.4f).Alpha("", {{0, 0.0f}, {0.4f, 1.0f}}));
                animator.AddState("Disappear",
                                  engine::AnimationClip(0.3f).Alpha("", {{0, 1.0f}, {0.3f, 0.0f}}));
            }
        });
        opened = view->OnViewOpened().Subscribe([this] { openedFrame = engine::Time::FrameCount(); });
        closed = view->OnViewClosed().Subscribe([this] { closedFrame = engine::Time::FrameCount(); });
        return *view;
    }
    engine::CanvasGroup& Group() const { return view->GetObject().Require<engine::CanvasGroup>(); }
    std::uint64_t Frame() const { return engine::Time::FrameCount(); }
};

TEST_F(UIViewTest, ACreatedViewIsHiddenAtItsAnchors)
{
    game.scene.Load([&](engine::Scene& scene) {
        engine::Object& canvas = AddCanvas(scene);
        view = &AddView(canvas, "home");
        // Moved off its anchors on purpose: creation has to bring it back to (0, 0), whatever
        // place it was authored at.
        view->Rect().SetAnchoredPosition({120, -40});
    });
    EXPECT_FALSE(view->GetObject().ActiveSelf());
    EXPECT_FALSE(view->IsOpened());
    EXPECT_EQ(view->Rect().AnchoredPosition(), glm::vec2(0, 0));
    EXPECT_EQ(Group().Alpha(), 0);
    EXPECT_FALSE(Group().IsInteractable());
}

// Transitions run on real time, so a stopped game still opens and closes its screens.
class UIViewFadeTest : public UIViewTest, public ::testing::WithParamInterface<float>
{
};

TEST_P(UIViewFadeTest, AFadeReachesFullAlphaAfterItsTimeAndReportsOpenedOnTheNextFrame)
{
    Build(0.5f);
    engine::Time::SetTimeScale(GetParam());
    const std::uint64_t start = Frame();
    view->Open({});
    EXPECT_TRUE(view->IsOpened());
    EXPECT_TRUE(view->GetObject().ActiveSelf());
    EXPECT_TRUE(Group().BlocksRaycasts());
    // An opening screen already blocks touches from what lies behind it, but its own controls stay
    // dead until it has fully opened.
    EXPECT_FALSE(Group().IsInteractable());

    std::optional<std::uint64_t> fullFrame;
    // The predicate keeps just the first frame at full alpha, then ends the run on the opened
    // report, so the gap between the two can be compared exactly.
    ASSERT_TRUE(game.RunUntil([&] {
        if (!fullFrame && Group().Alpha() >= 1)
            fullFrame = Frame();
        return openedFrame.has_value();
    }));
    ASSERT_TRUE(fullFrame);
    // The slack is one and a half frames, since a fade can end only on a whole frame.
    EXPECT_NEAR(static_cast<float>(fullFrame.value_or(0) - start) * kFrame, 0.5f, 1.5f * kFrame);
    EXPECT_EQ(openedFrame.value_or(0), fullFrame.value_or(0) + 1);
    EXPECT_TRUE(Group().IsInteractable());
}

TEST_P(UIViewFadeTest, ClosingFadesOutWhileSwallowingTouchesThenHidesAfterItsWait)
{
    Build(0.5f);
    view->SetTimeAfterDisappearance(0.25f);
    view->Open({});
    ASSERT_TRUE(game.RunUntil([&] { return openedFrame.has_value(); }));
    // Set after the opening has finished, so the parameter bears on the closing alone.
    engine::Time::SetTimeScale(GetParam());

    const std::uint64_t start = Frame();
    view->Close();
    EXPECT_LT(Group().Alpha(), 1) << "the fade's first step is in the closing frame";
    EXPECT_FALSE(Group().IsInteractable());
    game.host.Run(0.4f);
    // At 0.4 s of a 0.5 s fade the view still counts as opened and still blocks touches, so
    // nothing beneath it can be tapped early.
    EXPECT_TRUE(view->IsOpened());
    EXPECT_TRUE(Group().BlocksRaycasts());
    EXPECT_GT(Group().Alpha(), 0);

    ASSERT_TRUE(game.RunUntil([&] { return closedFrame.has_value(); }));
    // The closed report comes after the fade and the wait together: 0.5 + 0.25 = 0.75 s.
    EXPECT_NEAR(static_cast<float>(closedFrame.value_or(0) - start) * kFrame, 0.75f, 2.5f * kFrame);
    EXPECT_FALSE(view->IsOpened());
    EXPECT_FALSE(Group().BlocksRaycasts());
    EXPECT_EQ(Group().Alpha(), 0);
    EXPECT_FALSE(view->GetObject().ActiveSelf());
}

// Scale 1 is normal play and scale 0 a stopped game; both have to give the same timings.
INSTANTIATE_TEST_SUITE_P(TimeScales, UIViewFadeTest, ::testing::Values(1.0f, 0.0f));

TEST_F(UIViewTest, TheWaitBeforeAppearanceHoldsTheFadeBack)
{
    Build(0.5f);
    view->SetTimeBeforeAppearance(0.3f);
    const std::uint64_t start = Frame();
    view->Open({});
    // Just short of the 0.3 s wait, so no fade step may have been taken; 0.1 s later the fade must
    // have begun.
    game.host.Run(0.28f);
    EXPECT_EQ(Group().Alpha(), 0);
    game.host.Run(0.1f);
    EXPECT_GT(Group().Alpha(), 0);
    ASSERT_TRUE(game.RunUntil([&] { return openedFrame.has_value(); }));
    // Wait and fade add up: 0.3 + 0.5 = 0.8 s.
    EXPECT_NEAR(static_cast<float>(openedFrame.value_or(0) - start) * kFrame, 0.8f, 3 * kFrame);
}

TEST_F(UIViewTest, AnAnimatedViewWaitsForItsStatesOnRealTime)
{
    Build(0.5f, true);
    engine::Time::SetTimeScale(0);
    view->SetTimeAfterDisappearance(0.2f);
    const std::uint64_t start = Frame();
    view->Open({});
    ASSERT_TRUE(game.RunUntil([&] { return openedFrame.has_value(); }));
    // The 0.4 s of the Appear clip counts here, not the fading time of 0.5 s.
    EXPECT_NEAR(static_cast<float>(openedFrame.value_or(0) - start) * kFrame, 0.4f, 2.5f * kFrame);
    EXPECT_NEAR(Group().Alpha(), 1, 1e-4f) << "the animator, not the view, sets the alpha";
    EXPECT_TRUE(Group().IsInteractable());

    const std::uint64_t closing = Frame();
    view->Close();
    EXPECT_EQ(view->GetObject().Require<engine::Animator>().CurrentStateName(), "Disappear");
    ASSERT_TRUE(game.RunUntil([&] { return closedFrame.has_value(); }));
    // The Disappear clip and the wait after it: 0.3 + 0.2 = 0.5 s.
    EXPECT_NEAR(static_cast<float>(closedFrame.value_or(0) - closing) * kFrame, 0.5f, 2.5f * kFrame);
    EXPECT_FALSE(view->GetObject().ActiveSelf());
}

} // namespace
