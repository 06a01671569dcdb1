/*
 * Checks that the background colours follow the hour of the local clock and that the finishing
 * pass follows the player's stored setting. The fixture sets a fake clock, then loads two screens
 * that record the colours they are given, a plain screen, and the two managers. Colours are told
 * apart by one red value per part of the day, so a recorded list shows which pair arrived, in what
 * order, and whether it was animated. The clock must be set before the scene is built, because the
 * first pair is taken from it.
 */
#include "foundation/presentation/VFXManager.h"

#include "engine/render/RenderSettings.h"
#include "foundation/presentation/BackgroundColorTarget.h"
#include "foundation/presentation/UIManager.h"
#include "support/GameScene.h"
#include "support/ViewScene.h"

#include <chrono>
#include <gtest/gtest.h>

using namespace morsel;

namespace {

// A screen whose background follows the hour, noting each pair it is given.
class BackgroundView : public UIView, public BackgroundColorTarget
{
public:
    // Keeps just the red of the first colour, which is enough to name the pair, and the animated
    // flag, which separates the first set-up from a later change.
    void UpdateBackgroundColor(ColorTuple color, bool animated) override
    {
        updates.push_back({color.Color1.r, animated});
    }
    std::vector<std::pair<float, bool>> updates;
};

// Pairs told apart by the red of their first colour.
BackgroundColorData Day()
{
    BackgroundColorData data;
    data.MorningColor.Color1.r = 0.1f;
    data.AfternoonColor.Color1.r = 0.2f;
    data.EveningColor.Color1.r = 0.3f;
    data.NightColor.Color1.r = 0.4f;
    return data;
}

struct VFXManagerTest : ::testing::Test
{
    testing_support::GameScene game;
    BackgroundView* home = nullptr;
    BackgroundView* inLevel = nullptr;
    VFXManager* vfx = nullptr;

    void SetTime(int hour, int minute, int second)
    {
        using namespace std::chrono;
        // Built from local days rather than system days, so the hour is the wall-clock hour and
        // does not depend on the time zone of the machine.
        game.services.Clock().Set(engine::LocalTime{local_days{year{2024} / June / 1}.time_since_epoch()} +
                                  hours(hour) + minutes(minute) + seconds(second));
    }
    void Build()
    {
        game.scene.Load([&](engine::Scene& scene) {
            engine::Object& canvas = testing_support::AddCanvas(scene);
            home = &testing_support::AddView<BackgroundView>(canvas, "home");
            inLevel = &testing_support::AddView<BackgroundView>(canvas, "game");
            testing_support::AddView(canvas, "shop");
            engine::Object& managers = scene.CreateObject("Managers");
            managers.AddComponent<UIManager>();
            vfx = &managers.AddComponent<VFXManager>();
            vfx->SetBackgroundColorData(Day());
        });
    }
};

TEST_F(VFXManagerTest, BothBackgroundsTakeThePairOfTheHourAtOnceAndThenTweenOncePerNewHour)
{
    SetTime(11, 59, 58);
    Build();
    game.Frames(1);
    const std::vector<std::pair<float, bool>> morning{{0.1f, false}};
    EXPECT_EQ(home->updates, morning) << "hidden views take it too";
    EXPECT_EQ(inLevel->updates, morning);

    // Three seconds from 11:59:58 end at 12:00:01. Comparing whole lists also proves that the
    // frames after the change of hour send nothing more.
    game.Run(3); // past noon, and on through that hour
    const std::vector<std::pair<float, bool>> noon{{0.1f, false}, {0.2f, true}};
    EXPECT_EQ(home->updates, noon);
    EXPECT_EQ(inLevel->updates, noon);
}

TEST_F(VFXManagerTest, EachHourOfTheDayHasItsPairWithTheDefaultHours)
{
    SetTime(10, 0, 0);
    Build();
    for (int hour = 0; hour < 24; ++hour) {
        // Each part of the day starts on its hour: 5 is still night (0.4), 6 is morning (0.1), 12
        // is afternoon (0.2), and 18 to 23 are evening (0.3).
        const float expected = hour < 6 ? 0.4f : hour < 12 ? 0.1f : hour < 18 ? 0.2f : 0.3f;
        EXPECT_FLOAT_EQ(vfx->ColorsAt(hour).Color1.r, expected) << hour;
    }
}

TEST_F(VFXManagerTest, TheFinishingPassFollowsThePlayersSwitchFromStart)
{
    SetTime(10, 0, 0);
    Build();
    auto& render = game.scene.System<engine::RenderSettings>();
    game.Frames(1);
    EXPECT_FALSE(render.PostProcessing()) << "off unless the player turned it on";
    game.store.SetInt("PostProcessEnabled", 1);
    // The stored value changed behind the manager's back, so it has to be told to read it again.
    vfx->SyncPostProcess();
    EXPECT_TRUE(render.PostProcessing());
    vfx->SetPostProcessEnabled(false);
    EXPECT_FALSE(render.PostProcessing());
}

} // namespace
