/*
 * Checks that a picture keeps its ratio of width to height in four fitting modes and is refitted
 * when its parent changes size. The first test builds a fresh parent and picture for each row of a
 * table, the second resizes one parent. No frame runs between a change and the reading, so the fit
 * must be up to date whenever the rectangle is read.
 */
#include "engine/ui/AspectRatioFitter.h"

#include "support/UiFixture.h"

using namespace engine;
using namespace ui_test;

namespace {

using AspectRatioFitterTest = UiFixture;

TEST_F(AspectRatioFitterTest, KeepsTheRatioInEveryMode)
{
    using Mode = AspectRatioFitter::Mode;
    struct Case
    {
        Mode mode;
        glm::vec2 parent;
        Rect expected; // in the parent, whose lower-left corner is at the origin
    };
    // No ratio is set, so the rows also pin the default of 1. A 1000 x 500 parent holds a 500
    // square at x = (1000 - 500) / 2 = 250, and a 1000 square envelops it, hanging out by 250
    // below and above.
    const Case cases[] = {
        {Mode::FitInParent, {1000, 500}, {250, 0, 500, 500}},
        {Mode::FitInParent, {400, 800}, {0, 200, 400, 400}},
        {Mode::EnvelopeParent, {1000, 500}, {0, -250, 1000, 1000}},
        {Mode::EnvelopeParent, {400, 800}, {-200, 0, 800, 800}},
        // Anchored at the parent's lower-left corner, centred on it.
        {Mode::WidthControlsHeight, {1000, 500}, {-150, -150, 300, 300}},
        {Mode::HeightControlsWidth, {1000, 500}, {-100, -100, 200, 200}},
    };
    for (const Case& c : cases) {
        Object& parent = Place(canvas, "Parent", {0, 0, c.parent.x, c.parent.y}, false);
        Object& picture = Place(parent, "Picture", {0, 0, 300, 200}, false);
        picture.Rect().SetPivot({0.5f, 0.5f});
        AspectRatioFitter& fitter = picture.AddComponent<AspectRatioFitter>();
        fitter.SetMode(c.mode);
        EXPECT_EQ(ScreenRect(picture), c.expected) << int(c.mode);
        scene.DestroyImmediate(parent);
    }
}

TEST_F(AspectRatioFitterTest, FollowsItsParentWhenThatResizes)
{
    Object& parent = Place(canvas, "Parent", {0, 0, 1000, 500}, false);
    Object& picture = Place(parent, "Picture", {0, 0, 1, 1}, false);
    picture.Rect().SetPivot({0.5f, 0.5f});
    AspectRatioFitter& fitter = picture.AddComponent<AspectRatioFitter>();
    fitter.SetMode(AspectRatioFitter::Mode::FitInParent);
    fitter.SetAspectRatio(2);
    EXPECT_EQ(ScreenRect(picture), (Rect{0, 0, 1000, 500}));
    // At ratio 2 the width now sets the limit: 500 wide gives 250 high, which leaves 125 below and
    // above.
    parent.Rect().SetSizeDelta({500, 500});
    EXPECT_EQ(ScreenRect(picture), (Rect{0, 125, 500, 250}));
}

} // namespace
