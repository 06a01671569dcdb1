/*
 * Checks a carousel of worlds: how drags, swipes and scripted scrolling move it, which cells it
 * shows, and when cells get their items. The fixture fills a carousel with six names and runs one
 * frame, so the tests start settled on index 0. Position() is the fractional place counted in
 * worlds, CurrentIndex() the whole one, and the changes list records each index reported. Movement
 * needs frames to play out, so tests call Wait() before they check where the carousel came to
 * rest.
 */
#include "engine/core/Time.h"
#include "engine/ui/CarouselCell.h"
#include "engine/ui/CarouselView.h"
#include "support/UiFixture.h"

#include <string>
#include <vector>

using namespace engine;
using namespace ui_test;

namespace {

class WorldCell : public CarouselCell
{
public:
    std::string shown;
    // Starts outside the range of 0 to 1 used for places in view, so a cell that was never told
    // its place stands out.
    float position = -1;
    void Refresh(const std::string& world) { shown = world; }
    void OnPositionUpdated(float where) override { position = where; }
};

using WorldCarousel = CarouselView<std::string, WorldCell>;

// Worlds 300 apart in a carousel 900 wide, centred on x = 540.
struct CarouselTest : UiFixture
{
    // Members are initialised from top to bottom: the carousel needs the row, and the subscription
    // needs both the carousel and the list it appends to. Keep this order.
    Object& row = Place(canvas, "Carousel", {90, 700, 900, 400});
    WorldCarousel& carousel = row.AddComponent<WorldCarousel>();
    std::vector<int> changes;
    Subscription onChanged =
        carousel.OnIndexChanged.Subscribe([this](int index) { changes.push_back(index); });

    CarouselTest()
    {
        Object& cell = Place(row, "Cell", {0, 0, 280, 400});
        cell.AddComponent<WorldCell>();
        carousel.SetSpacing(300);
        carousel.SetCellTemplate(&cell);
        carousel.Setup({"farm", "forest", "seaside", "mountain", "desert", "volcano"});
        Frame();
    }
    // Cells not in use, like the template, do not turn up here: after Setup() with one item the
    // count is one.
    std::vector<WorldCell*> Shown()
    {
        std::vector<WorldCell*> cells;
        row.GetComponentsInChildren(cells);
        return cells;
    }
    WorldCell* Showing(const std::string& world)
    {
        for (WorldCell* cell : Shown())
            if (cell->shown == world)
                return cell;
        return nullptr;
    }
    // Counts a frame as 1/60 s and rounds up, so the wait is never shorter than asked for.
    void Wait(float seconds)
    {
        for (float t = 0; t < seconds; t += 1.0f / 60)
            Frame();
    }
};

TEST_F(CarouselTest, ASwipeMovesOneWorldAndADragSettlesOnTheNearest)
{
    Drag({700, 900}, {300, 900}, 4); // a quick swipe of more than one world
    Wait(0.5f);
    EXPECT_EQ(carousel.Position(), 1) << "one world on, however far the swipe went";
    EXPECT_EQ(changes, (std::vector<int>{1}));

    // 160 of 300 units is 0.53 of a world, just past the middle, so it settles on the next. The 80
    // units back below are only 0.27, so it returns, and no further change is reported. The number
    // of steps is what makes a drag slow: 40 here against 4 for the swipes.
    Drag({700, 900}, {540, 900}, 40); // slowly, past half a world
    Wait(0.5f);
    EXPECT_EQ(carousel.CurrentIndex(), 2);

    Drag({540, 900}, {620, 900}, 40); // slowly, less than half back
    Wait(0.5f);
    EXPECT_EQ(carousel.Position(), 2);

    Drag({300, 900}, {700, 900}, 4); // a swipe back
    Wait(0.5f);
    EXPECT_EQ(carousel.Position(), 1);
    EXPECT_EQ(changes, (std::vector<int>{1, 2, 1}));

    carousel.SetDragEnabled(false);
    Drag({700, 900}, {300, 900}, 4);
    Wait(0.5f);
    EXPECT_EQ(carousel.Position(), 1) << "dragging switched off";
}

TEST_F(CarouselTest, PullingPastTheFirstWorldSpringsBack)
{
    // The finger stays down, so the position can be read while the end is still being pulled. The
    // finger's 500 units would be 1.67 worlds without resistance.
    Drag({300, 900}, {800, 900}, 20, false);
    EXPECT_LT(carousel.Position(), 0);
    EXPECT_GT(carousel.Position(), -500.0f / 300) << "the end gives less than the finger moved";
    Up({800, 900});
    Frame();
    Wait(0.5f);
    EXPECT_EQ(carousel.Position(), 0);
    // The index never left 0, though the position went below it.
    EXPECT_TRUE(changes.empty());
}

TEST_F(CarouselTest, ScrollsToAWorldInAStraightLineOnRealTimeAndCallsBackOnce)
{
    Time::SetTimeScale(0); // a paused game: the popup still glides
    int completions = 0;
    carousel.ScrollTo(4, 0.2f, [&completions] { ++completions; });
    // The small margin keeps rounding in the summed time from adding a seventh frame. Six frames
    // are half of the 0.2 s, so halfway to world 4; one more would add a third of a world and miss
    // the tolerance.
    Wait(0.1f - 1e-4f);
    EXPECT_NEAR(carousel.Position(), 2, 0.1);
    // Runs well past the end of the glide, so a second call of the callback would be caught.
    Wait(0.2f);
    EXPECT_EQ(carousel.Position(), 4);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(changes, (std::vector<int>{1, 2, 3, 4}));

    carousel.ScrollTo(9, 0); // beyond the last: at once, to the last
    EXPECT_EQ(carousel.CurrentIndex(), 5);
}

TEST_F(CarouselTest, ShowsOnlyTheWorldsInViewAndTellsEachCellWhereItIs)
{
    EXPECT_EQ(Showing("farm")->position, 0.5f);
    EXPECT_NEAR(Showing("forest")->position, 0.5f + 300.0f / 900, 1e-5);
    // This world lies 900 units from the centre, which would read 0.5 + 900 / 900 = 1.5 if it were
    // not held at 1.
    EXPECT_EQ(Showing("mountain")->position, 1) << "past the edge it reads as at the edge";
    EXPECT_EQ(Showing("volcano"), nullptr);
    EXPECT_EQ(ScreenRect(Showing("forest")->GetObject()).Center().x, 540 + 300);

    carousel.ScrollTo(5, 0);
    EXPECT_EQ(Showing("farm"), nullptr);
    EXPECT_EQ(Showing("volcano")->position, 0.5f);
    // One child is the template, which leaves at most five cells for six worlds.
    EXPECT_LE(row.ChildCount(), 1u + 5u) << "cells are reused, not made for every world";

    Object& copy = scene.Instantiate(row, &canvas);
    auto& copied = *copy.GetComponent<WorldCarousel>();
    copied.Setup({"farm", "forest"});
    std::vector<WorldCell*> copiedCells;
    copy.GetComponentsInChildren(copiedCells);
    // Cells copied along but not taken over would still be active and raise the count.
    EXPECT_EQ(copiedCells.size(), 2u) << "a copied carousel shows its items in the cells it was copied with";

    // The carousel stood at index 5, which the shorter list does not have, so Setup() must bring
    // it back to 0.
    carousel.Setup({"garden"});
    EXPECT_EQ(carousel.CurrentIndex(), 0);
    EXPECT_EQ(Showing("garden")->position, 0.5f);
    EXPECT_EQ(Shown().size(), 1u);
}

// Looks up its child when created, as game cells do, and fails if shown an item first.
class PictureCell : public CarouselCell
{
public:
    Object* picture = nullptr;
    void OnCreate() override { picture = &GetObject().Get("Picture"); }
    void Refresh(const std::string&) { ASSERT_NE(picture, nullptr); }
};

// Setup() runs while the scene is still being built, before the cells can look up their child.
// Refresh() fails the test if it comes too early, and the count afterwards shows that the cells
// were filled once Load() returned, without a frame.
TEST(CarouselLoadTest, AFilledCarouselInABuiltSceneShowsItsCellsOnlyOnceTheyAreCreated)
{
    Scene scene;
    scene.Load([](Scene& s) {
        Object& row = s.CreateObject("Carousel");
        row.Rect().SetSizeDelta({900, 400});
        Object& cell = row.AddChild("Cell");
        cell.AddChild("Picture");
        cell.AddComponent<PictureCell>();
        auto& carousel = row.AddComponent<CarouselView<std::string, PictureCell>>();
        carousel.SetCellTemplate(&cell);
        carousel.Setup({"farm", "forest"});
    });
    std::vector<PictureCell*> cells;
    scene.Find("Carousel")->GetComponentsInChildren(cells);
    EXPECT_EQ(cells.size(), 2u);
}

} // namespace
