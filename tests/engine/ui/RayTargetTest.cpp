/*
 * Asks for the topmost ray target of a named layer at a point and compares the object found with
 * the one expected. The fixture lets a grid layout place nine cells, each with a target, and Hit
 * turns the query's answer into an object, or null when nothing is there. The tests then disable,
 * cover, reorder or destroy targets and ask again.
 */
#include "engine/ui/RayTarget.h"

#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RayTargets.h"
#include "support/UiFixture.h"

using namespace engine;
using namespace ui_test;

namespace {

// A 3 x 3 board of 100-unit cells 20 apart, each with a target on the "Grid" layer
// sized like the cell and centred on it.
struct RayTargetTest : UiFixture
{
    // Exactly wide enough for three columns: 3 * 100 + 2 * 20 = 340. A narrower board would change
    // which cell lies where.
    Object& board = Place(canvas, "Board", {200, 200, 340, 340}, false);

    RayTargetTest()
    {
        GridLayoutGroup& grid = board.AddComponent<GridLayoutGroup>();
        grid.SetCellSize({100, 100});
        grid.SetSpacing({20, 20});
        // Child i stands in column i % 3 and row i / 3, counted from the bottom. Child 6 is in
        // column 0 and row 2, with its lower edge at 200 + 2 * 120 = 440.
        grid.SetStartCorner(GridLayoutGroup::Corner::LowerLeft);
        for (int i = 0; i < 9; ++i) {
            Object& cell = board.AddChild("cell" + std::to_string(i));
            cell.Rect().SetPivot({0.5f, 0.5f});
            RayTarget& target = cell.AddComponent<RayTarget>();
            target.SetLayer("Grid");
            target.SetSize(glm::vec2(100, 100));
        }
    }
    Object* Hit(glm::vec2 point) const
    {
        RayTarget* target = RayTargets::Current().Topmost("Grid", point);
        return target ? &target->GetObject() : nullptr;
    }
};

TEST_F(RayTargetTest, FindsTheCellUnderAPointAndNothingInAGap)
{
    EXPECT_EQ(Hit({250, 250}), &board.Child(0));
    EXPECT_EQ(Hit({370, 250}), &board.Child(1)) << "the next cell in the row";
    EXPECT_EQ(Hit({250, 490}), &board.Child(6)) << "the top row";
    // Cell 0 ends at x = 300 and cell 1 starts at 320.
    EXPECT_EQ(Hit({310, 250}), nullptr) << "between two cells";
    EXPECT_EQ(Hit({100, 100}), nullptr) << "off the board";
}

TEST_F(RayTargetTest, OnlyLiveTargetsOfTheLayerCountAndTheTopmostWins)
{
    board.Child(0).GetComponent<RayTarget>()->SetEnabled(false);
    EXPECT_EQ(Hit({250, 250}), nullptr);

    Object& piece = Place(canvas, "Piece", {200, 200, 100, 100}, false);
    piece.AddComponent<RayTarget>().SetLayer("Pieces");
    // The piece covers this point, but the query asks for "Grid", where the cell's target is
    // disabled.
    EXPECT_EQ(Hit({250, 250}), nullptr) << "another layer";

    Object& overlay = Place(canvas, "Overlay", {200, 200, 400, 400}, false);
    overlay.AddComponent<RayTarget>().SetLayer("Grid"); // its own rectangle
    EXPECT_EQ(Hit({370, 250}), &overlay) << "drawn over the board";
    // Being first among its siblings puts it beneath the board, so the cell wins at the same
    // point.
    overlay.SetAsFirstSibling();
    EXPECT_EQ(Hit({370, 250}), &board.Child(1));

    scene.Destroy(board);
    // Lets the destruction take effect before asking again; board must not be used after this.
    Frame();
    EXPECT_EQ(Hit({370, 250}), &overlay);
}

} // namespace
