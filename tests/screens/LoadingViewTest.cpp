/*
 * Checks how the loading view shares its bar between a minimum-time timer and the boot's own
 * progress, and when it runs the action given to Open. Build must come before Open, and tests
 * advance time by hand.
 */
#include "screens/LoadingView.h"

#include "engine/ui/Image.h"
#include "support/GameScene.h"
#include "support/ViewScene.h"

#include <functional>
#include <gtest/gtest.h>

using namespace morsel;
using testing_support::AddCanvas;
using testing_support::AddView;

namespace {

struct LoadingViewTest : ::testing::Test
{
    testing_support::GameScene game;
    LoadingView* view = nullptr;
    engine::Image* bar = nullptr;
    int completions = 0;

    // Without the bar, the bar pointer stays null and the view has no image to fill.
    void Build(bool withBar = true)
    {
        game.scene.Load([&](engine::Scene& scene) {
            view = &AddView<LoadingView>(AddCanvas(scene), "loading");
            if (withBar)
                bar =
                    &view->GetObject().AddChild("Loader").AddChild("FillImage").AddComponent<engine::Image>();
        });
    }
    void Open()
    {
        view->Open(std::function<void()>([this] { ++completions; }));
    }
};

TEST_F(LoadingViewTest, TheBarFillsOverTheMinimumTimeAndTheActionRunsOnceAtItsEnd)
{
    Build();
    // A leftover fill, to show that Open starts from zero.
    bar->SetFillAmount(0.8f);
    Open();
    EXPECT_EQ(bar->FillAmount(), 0);

    game.host.Run(0.5f);
    EXPECT_GT(bar->FillAmount(), 0.3f);
    EXPECT_LT(bar->FillAmount(), 0.5f);
    EXPECT_EQ(completions, 0);
    // 1.02 s in all, just past the one-second minimum.
    game.host.Run(0.52f);
    EXPECT_EQ(completions, 1);
    game.host.Run(2);
    EXPECT_EQ(completions, 1);
    EXPECT_FLOAT_EQ(bar->FillAmount(), 1);
}

TEST_F(LoadingViewTest, DuringTheMinimumTimeTheTimerOverridesTheBootsProgress)
{
    Build();
    Open();
    game.host.Run(0.3f);
    view->SetLoadingValue(1);
    game.host.Run(0.1f);
    EXPECT_LT(bar->FillAmount(), 0.45f) << "the bar went back to the timer's value";
    game.host.Run(0.7f);
    EXPECT_FLOAT_EQ(bar->FillAmount(), 1);

    view->SetLoadingValue(0.25f);
    // Halfway from 1 to 0.25 a steady move would stand at 0.625; being under 0.45 already shows
    // the fast start.
    game.host.Run(0.1f);
    EXPECT_GT(bar->FillAmount(), 0.25f) << "after it, the boot moves the bar alone, over 0.2 s";
    EXPECT_LT(bar->FillAmount(), 0.45f) << "easing out";
    game.host.Run(0.12f);
    EXPECT_FLOAT_EQ(bar->FillAmount(), 0.25f);
}

TEST_F(LoadingViewTest, WithoutABarTheActionStillRunsAfterTheMinimumTime)
{
    Build(false);
    // Set before Open, so 0.55 s is enough.
    view->SetMinLoadingTime(0.5f);
    Open();
    view->SetLoadingValue(0.5f);
    game.host.Run(0.55f);
    EXPECT_EQ(completions, 1);
}

} // namespace
