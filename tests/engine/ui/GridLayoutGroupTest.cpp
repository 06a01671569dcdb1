/*
 * Checks where a grid layout puts its children and when it does so. The fixture makes a board that
 * three columns and three rows fill exactly: 3 x 100 for the cells, 2 x 10 for the gaps and 2 x 10
 * for the padding make 340. Tests add cells or change settings and read the rectangles at once,
 * since the reading itself brings the layout up to date. Places follow the order of the children,
 * not their names.
 */
#include "engine/ui/GridLayoutGroup.h"

#include "engine/ui/LayoutElement.h"
#include "support/UiFixture.h"

using namespace engine;
using namespace ui_test;

namespace {

struct GridLayoutGroupTest : UiFixture
{
    Object& board = Place(canvas, "Board", {100, 100, 340, 340}, false);
    GridLayoutGroup& grid = board.AddComponent<GridLayoutGroup>();

    GridLayoutGroupTest()
    {
        grid.SetCellSize({100, 100});
        grid.SetSpacing({10, 10});
        grid.SetPadding({10, 10, 10, 10});
        grid.SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
        grid.SetConstraintCount(3);
        grid.SetStartCorner(GridLayoutGroup::Corner::LowerLeft);
        grid.SetChildAlignment(Alignment::LowerLeft);
    }
    // The size of 30 differs from the grid's cell size, so a cell that the grid has not laid out
    // is easy to tell. The index goes only into the name.
    Object& AddCell(int index) { return Place(board, "cell" + std::to_string(index), {0, 0, 30, 30}); }
};

TEST_F(GridLayoutGroupTest, PlacesCellsAsSoonAsTheyAreAddedAndLeavesOutIgnoredOrInactiveOnes)
{
    for (int i = 0; i < 4; ++i)
        AddCell(i);
    // Read in the same frame: reading a transform brings the layout up to date.
    EXPECT_EQ(ScreenRect(board.Child(0)), (Rect{110, 110, 100, 100})) << "row 0 is the bottom one";
    EXPECT_EQ(ScreenRect(board.Child(2)), (Rect{330, 110, 100, 100}));
    // With three columns, index 3 starts the second row: y = 110 + 100 + 10 = 220.
    EXPECT_EQ(ScreenRect(board.Child(3)), (Rect{110, 220, 100, 100}));

    Object& dragged = AddCell(4);
    dragged.AddComponent<LayoutElement>().SetIgnoreLayout(true);
    // Set after the child is made to ignore the layout, as the grid overrules the position of
    // children it lays out.
    dragged.Rect().SetAnchoredPosition({500, 500});
    Object& next = AddCell(5);
    EXPECT_EQ(ScreenRect(next), (Rect{220, 220, 100, 100})) << "the ignored child takes no cell";
    EXPECT_EQ(ScreenRect(dragged), (Rect{600, 600, 30, 30})) << "and is not moved";

    board.Child(0).SetActive(false);
    EXPECT_EQ(ScreenRect(board.Child(1)), (Rect{110, 110, 100, 100}));
    // With the first child inactive and the dragged one ignored, three cells come before this one,
    // so it moves from column 1 to column 0 of the second row.
    EXPECT_EQ(ScreenRect(next), (Rect{110, 220, 100, 100}));

    Frame();
    EXPECT_FALSE(scene.Layout().IsPending()) << "the layout settled";
}

TEST_F(GridLayoutGroupTest, CornersAndAxesDecideTheOrderOfTheCells)
{
    struct Case
    {
        GridLayoutGroup::Corner corner;
        GridLayoutGroup::Axis axis;
        glm::vec2 first, second; // lower-left corners of cells 0 and 1
    };
    using C = GridLayoutGroup::Corner;
    using A = GridLayoutGroup::Axis;
    // Nine cells fill the board, so the alignment has no slack to shift them, and only the corner
    // and axis decide. The corner says where cell 0 goes, the axis whether cell 1 is its neighbour
    // in the row or in the column.
    const Case cases[] = {
        {C::UpperLeft, A::Horizontal, {110, 330}, {220, 330}},
        {C::UpperRight, A::Horizontal, {330, 330}, {220, 330}},
        {C::LowerLeft, A::Horizontal, {110, 110}, {220, 110}},
        {C::LowerRight, A::Horizontal, {330, 110}, {220, 110}},
        {C::UpperLeft, A::Vertical, {110, 330}, {110, 220}},
        {C::LowerLeft, A::Vertical, {110, 110}, {110, 220}},
    };
    for (int i = 0; i < 9; ++i)
        AddCell(i);
    for (const Case& c : cases) {
        grid.SetStartCorner(c.corner);
        grid.SetStartAxis(c.axis);
        EXPECT_TRUE(Near(ScreenRect(board.Child(0)).Min(), c.first)) << int(c.corner) << " " << int(c.axis);
        EXPECT_TRUE(Near(ScreenRect(board.Child(1)).Min(), c.second)) << int(c.corner) << " " << int(c.axis);
    }
}

TEST_F(GridLayoutGroupTest, AlignsAShortGridAndReportsItsSizeToTheLayoutAbove)
{
    grid.SetConstraint(GridLayoutGroup::Constraint::FixedRowCount);
    grid.SetConstraintCount(2);
    grid.SetChildAlignment(Alignment::MiddleCenter);
    for (int i = 0; i < 3; ++i)
        AddCell(i);
    // Two rows of two columns, 210 x 210 plus padding, centred in 340 x 340; the
    // first row, at the bottom, is filled first.
    EXPECT_EQ(grid.PreferredSize(0), 230);
    EXPECT_EQ(grid.PreferredSize(1), 230);
    EXPECT_TRUE(Near(ScreenRect(board.Child(0)).Min(), {165, 165}));
    EXPECT_TRUE(Near(ScreenRect(board.Child(1)).Min(), {275, 165}));
    EXPECT_TRUE(Near(ScreenRect(board.Child(2)).Min(), {165, 275}));
}

// A pool hands out a cell, the list adopts it and then resets its transform: the layout, brought
// up to date by the reset's own reading, must still place the cell afterwards.
TEST_F(GridLayoutGroupTest, ACellMovedAfterItWasPlacedGoesBackToItsPlace)
{
    for (int i = 0; i < 2; ++i) {
        Object& cell = AddCell(i);
        // For the first cell, adding the second would trigger a new layout anyway. For the last
        // one nothing follows, so its own reset must be enough to have it placed again.
        cell.Rect().ResetLocal();
    }
    EXPECT_EQ(ScreenRect(board.Child(0)), (Rect{110, 110, 100, 100}));
    EXPECT_EQ(ScreenRect(board.Child(1)), (Rect{220, 110, 100, 100})) << "the last one added";

    board.Child(1).Rect().SetAnchoredPosition({-500, 0});
    EXPECT_EQ(ScreenRect(board.Child(1)), (Rect{220, 110, 100, 100})) << "the grid owns its cells' places";
    Frame();
    // The grid moves its cells while placing them; those moves must not ask for yet another
    // layout, or it would never settle.
    EXPECT_FALSE(scene.Layout().IsPending());
}

} // namespace
