/*
 * Drives a scrolling list with pointer events and frames and follows it through Top, the distance
 * its content has moved up. With 2000 of content in an 800-high view the range is 0 at the top to
 * 1200 at the bottom. Input takes effect as frames run, and after a release the list may go on
 * moving, so tests call Settle before they measure a resting place. Normalized positions run the
 * other way: 1 is the top and 0 the bottom.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/ui/Button.h"
#include "support/UiFixture.h"

using namespace engine;
using namespace ui_test;

namespace {

// A vertical list 800 high on screen from y = 200, showing the top of a 2000-high content.
struct ScrollRectTest : UiFixture
{
    Object& view = Place(canvas, "Scroll View", {100, 200, 400, 800});
    Object& content = view.AddChild("Content");
    ScrollRect& scroll = view.AddComponent<ScrollRect>();

    ScrollRectTest()
    {
        // Anchored and pivoted at the view's top edge, so an anchored y of 0 shows the start of
        // the content and a positive y has scrolled down. The anchors span the width, so a size
        // delta of 0 makes it as wide as the view.
        content.Rect().SetAnchors({0, 1}, {1, 1});
        content.Rect().SetPivot({0.5f, 1});
        content.Rect().SetSizeDelta({0, 2000});
        scroll.SetContent(&content);
        scroll.SetHorizontal(false);
        Frame();
    }
    float Top() const { return content.Rect().AnchoredPosition().y; }
    // Runs frames without new input, for inertia and the spring at the ends to play out.
    void Settle(int frames = 240)
    {
        for (int i = 0; i < frames; ++i)
            Frame();
    }
};

TEST_F(ScrollRectTest, ADragThatStartsOnAButtonScrollsAndDoesNotClick)
{
    Object& cell = Place(content, "Cell", {50, -300, 300, 200});
    cell.Rect().SetAnchors({0, 1}, {0, 1}); // 100 to 300 below the content's top
    Button& button = cell.AddComponent<Button>();
    int clicks = 0, pressed = 0, released = 0;
    Subscription onClick = button.OnClick.Subscribe([&] { ++clicks; });
    Subscription onPressed = button.OnPressed.Subscribe([&] { ++pressed; });
    Subscription onReleased = button.OnReleased.Subscribe([&] { ++released; });

    // The middle of the cell, which spans y 700 to 900 on screen while the list is at its top.
    Down({300, 800});
    Frame();
    EXPECT_EQ(pressed, 1) << "a press may still become a tap";
    for (int i = 1; i <= 10; ++i) {
        // Ten steps of 30 move the finger 300 in total.
        Move({300, 800 + 30.0f * i});
        Frame();
    }
    EXPECT_EQ(released, 1) << "the press let go once the drag began";
    EXPECT_NEAR(Top(), 300, 1e-3) << "the content followed the finger";
    Up({300, 1100});
    Frame();
    EXPECT_EQ(clicks, 0);
    // Still one: letting go of the finger does not release the button a second time.
    EXPECT_EQ(released, 1);

    // A plain tap on the cell, now 300 higher, still clicks.
    Settle();
    // Read after settling, since the list may have coasted on after the drag. The cell's middle
    // started at 800 and has risen by exactly this much.
    const float top = Top();
    Tap({300, 800 + top});
    EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollRectTest, AFlungListCoastsThenStopsAndStaysStill)
{
    int changes = 0;
    Subscription onChanged = scroll.OnValueChanged.Subscribe([&](glm::vec2) { ++changes; });
    Drag({300, 400}, {300, 700}, 5); // 300 in five frames: a quick flick
    const float released = Top();
    EXPECT_GT(scroll.Velocity().y, 1000);
    Frame();
    EXPECT_GT(Top(), released) << "inertia carries it on";
    Settle();
    EXPECT_EQ(scroll.Velocity(), glm::vec2(0)) << "it came to rest";
    EXPECT_LE(Top(), 1200 + 1e-3) << "not past the bottom end";
    const float resting = Top();
    // Cleared once the list has stopped, so that only reports made at rest would count.
    changes = 0;
    Settle(30);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(Top(), resting);
}

TEST_F(ScrollRectTest, PulledPastTheTopItStretchesLessThanTheFingerAndSpringsBack)
{
    // The last argument keeps the pointer down, so the stretch can be measured before the release
    // lets it spring back.
    Drag({300, 800}, {300, 500}, 10, false);
    EXPECT_LT(Top(), 0);
    EXPECT_GT(Top(), -300) << "the rubber end gives less than the finger moved";
    Up({300, 500});
    Frame();
    Settle(60);
    EXPECT_NEAR(Top(), 0, 1e-3) << "back at the top";
    EXPECT_EQ(scroll.Velocity(), glm::vec2(0));
    EXPECT_NEAR(scroll.VerticalNormalizedPosition(), 1, 1e-5);
    int changes = 0;
    Subscription onChanged = scroll.OnValueChanged.Subscribe([&](glm::vec2) { ++changes; });
    Settle(10);
    EXPECT_EQ(changes, 0) << "and still";

    scroll.SetMovementType(ScrollRect::Movement::Clamped);
    Drag({300, 800}, {300, 500}, 10);
    EXPECT_NEAR(Top(), 0, 1e-3) << "a clamped list does not move past its end";
}

TEST_F(ScrollRectTest, TheWheelAndNormalizedPositionsMoveTheContent)
{
    scroll.SetScrollSensitivity(50);
    Pointer(PointerEvent::Kind::Wheel, {300, 600}, {0, -2});
    Frame();
    // Two notches down at a sensitivity of 50 move the content 2 * 50 = 100 up.
    EXPECT_EQ(Top(), 100) << "turning the wheel down shows what lies below";

    scroll.SetVerticalNormalizedPosition(0);
    EXPECT_EQ(Top(), 1200) << "the bottom of the content at the bottom of the view";
    scroll.SetVerticalNormalizedPosition(0.5f);
    // Half of the 1200 range.
    EXPECT_EQ(Top(), 600);
    EXPECT_FLOAT_EQ(scroll.VerticalNormalizedPosition(), 0.5f);

    // 500 of content in a view of 800 leaves no range to scroll. The content goes from 600 back to
    // 0, and the normalized position reads 0 even though 1 was just set.
    content.Rect().SetSizeDelta({0, 500});
    scroll.SetVerticalNormalizedPosition(1);
    EXPECT_EQ(Top(), 0) << "content shorter than the view stays at the top";
    EXPECT_FLOAT_EQ(scroll.VerticalNormalizedPosition(), 0);
}

TEST_F(ScrollRectTest, ACopiedScrollViewScrollsItsOwnContent)
{
    Object& copy = scene.Instantiate(view, &canvas);
    ScrollRect& copied = *copy.GetComponent<ScrollRect>();
    // The copy must refer to its own child. If it still held the original's content, scrolling the
    // copy would move the original and Top would no longer be 0.
    ASSERT_EQ(copied.Content(), &copy.Get("Content"));
    copied.SetVerticalNormalizedPosition(0);
    EXPECT_EQ(copy.Get("Content").Rect().AnchoredPosition().y, 1200);
    EXPECT_EQ(Top(), 0);
}

} // namespace
