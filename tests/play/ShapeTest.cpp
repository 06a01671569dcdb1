/*
 * Drives tray pieces through simulated finger input and checks where their cells land, what they
 * may replace and what a drop costs. Most tests open the first level on a bare board scene, put a
 * chosen piece in a tray slot, drag it and then read the board, the turn count and the haptics
 * record. The level manager is shared state: its input and dragging flags decide whether a drag
 * starts at all. The last test uses the full level screen instead, because drawing order depends
 * on everything around the piece.
 */
#include "play/Shape.h"

#include "engine/ui/DrawingOrder.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "foundation/content/IngredientData.h"
#include "foundation/presentation/UIManager.h"
#include "foundation/presentation/UIView.h"
#include "play/BottomContainer.h"
#include "play/Ingredient.h"
#include "support/BoardScene.h"
#include "support/LevelScene.h"

#include <cmath>
#include <gtest/gtest.h>
#include <set>

using namespace morsel;
using testing_support::BoardScene;
using testing_support::LevelScene;

namespace {

struct ShapeTest : ::testing::Test
{
    BoardScene board;

    // Tests that loop over cases call Open again themselves, so that no case inherits the board,
    // tray or turns of the one before.
    void SetUp() override { board.Open(BoardScene::FirstLevel()); }

    IngredientManager::IngredientList Records(std::initializer_list<std::string_view> ids) const
    {
        IngredientManager::IngredientList records;
        for (const std::string_view id : ids)
            records.push_back(BoardScene::Ingredients().GetIngredientForId(id));
        return records;
    }
    int TurnsLeft() const { return LevelManager::Instance()->TurnsLeft(); }
    // Counts every preset played so far. Tests that expect 1 and then 2 rely on nothing having
    // been played before their drag.
    std::size_t Haptics() const { return board.game.services.HapticsRecord().Played().size(); }
};

// Two columns, five children, the second a hole: the worked example of the rotation table.
TEST_F(ShapeTest, CellsTakeTheirPlacesInTheArrayAtEachQuarterTurn)
{
    engine::Object& holder = board.game.scene.CreateObject("Holder");
    holder.SetActive(false);
    engine::Object& root = holder.AddChild("Piece");
    // With two columns, child i starts at (i % 2, i / 2). The five children therefore fill three
    // rows: (0, 0), the hole at (1, 0), then (0, 1), (1, 1) and (0, 2).
    root.AddComponent<engine::GridLayoutGroup>().SetConstraintCount(2);
    for (int i = 0; i < 5; ++i) {
        engine::Object& child = root.AddChild(i == 1 ? "Hole" : "Cell");
        // The hole gets no ShapeCell but remains a child, so it still takes up its place in the
        // grid and the children after it do not move up.
        if (i == 1)
            continue;
        child.AddComponent<ShapeCell>();
        child.AddChild("Background").AddComponent<engine::Image>();
        child.AddChild("Outline").AddComponent<engine::Image>();
    }
    root.AddComponent<Shape>();
    struct Case
    {
        int rotation;
        glm::ivec2 size;
        std::vector<glm::ivec2> coords; // of the cells, in child order
    };
    // For an unrotated size of 2 x 3, a cell (x, y) goes to (2 - y, x) at 90 degrees, (1 - x, 2 -
    // y) at 180 and (y, 1 - x) at 270. The last child, (0, 2), thus lands on (0, 0), (1, 0) and
    // (2, 1), and the odd quarter turns swap width and height.
    const Case cases[] = {
        {0, {2, 3}, {{0, 0}, {0, 1}, {1, 1}, {0, 2}}},
        {90, {3, 2}, {{2, 0}, {1, 0}, {1, 1}, {0, 0}}},
        {180, {2, 3}, {{1, 2}, {1, 1}, {0, 1}, {1, 0}}},
        {270, {3, 2}, {{0, 1}, {1, 1}, {1, 0}, {2, 1}}},
    };
    for (const Case& c : cases) {
        // Each case turns a fresh copy, so rotations never add up on the template.
        engine::Object& copy = board.game.scene.Instantiate(root);
        Shape& piece = copy.Require<Shape>();
        piece.Setup(c.rotation, false, true, 1);
        ASSERT_EQ(static_cast<int>(piece.Cells().size()), c.size.x) << c.rotation;
        ASSERT_EQ(static_cast<int>(piece.Cells().front().size()), c.size.y) << c.rotation;
        std::vector<glm::ivec2> coords;
        for (std::size_t i = 0; i < copy.ChildCount(); ++i)
            if (const auto* cell = copy.Child(i).GetComponent<ShapeCell>()) {
                coords.push_back(cell->Coord());
                // The coordinate stored in the cell and the cell's place in the array must agree,
                // as either may be used to find the other.
                EXPECT_EQ(piece.Cells()[cell->Coord().x][cell->Coord().y], cell) << c.rotation;
                ASSERT_NE(cell->GetIngredient(), nullptr);
                // Adding 360 before the remainder makes a negative angle comparable: -90 becomes
                // 270, which is the counter-turn expected for a piece rotated by 90.
                EXPECT_NEAR(std::fmod(cell->GetIngredient()->GetObject().Rect().LocalEulerAngles().z + 360.0f,
                                      360.0f),
                            static_cast<float>((360 - c.rotation) % 360), 1e-3f)
                    << "icons stay upright";
            }
        EXPECT_EQ(coords, c.coords) << c.rotation;
        EXPECT_EQ(piece.GetIngredientCount(), 4);
        board.game.scene.Destroy(copy);
    }
}

// A single cell carrying the first record, dropped on a cell holding the second (or nothing).
TEST_F(ShapeTest, TheDropRuleDecidesWhetherACellMayReplaceWhatLiesBelow)
{
    struct Case
    {
        std::string_view piece;
        std::string_view below;
        bool placed;
    };
    const Case cases[] = {
        {"bread", "", true},                                 // an empty cell takes anything
        {"bread", "tomato", false},                          // an ingredient is in the way
        {"bread", "rock", false},                            // so is an obstacle
        {"egg", "rock", true},                               // replaces anything, obstacles too
        {"egg", "tomato", true},    {"bread", "rice", true}, // anything replaces a replaceable one
        {"pasta", "bread", true},                            // replaces its own type
        {"pasta", "tomato", false},                          // and no other
    };
    for (const Case& c : cases) {
        // A placed piece uses a turn and fills the cell, so every case needs a new level.
        board.Open(BoardScene::FirstLevel());
        if (!c.below.empty())
            BoardScene::PutOnBoard({2, 1}, c.below);
        board.PutInTray(0, "Single", Records({c.piece}));
        const int turns = TurnsLeft();
        board.DragTrayPiece(0, {2, 1});
        // A refused drop has to leave the lower ingredient as it was, not just keep the new one
        // out; the turn count below shows that a refusal costs nothing.
        EXPECT_EQ(BoardScene::IdAt({2, 1}), c.placed ? c.piece : c.below) << c.piece << " on " << c.below;
        EXPECT_EQ(TurnsLeft(), turns - (c.placed ? 1 : 0)) << c.piece << " on " << c.below;
    }
}

TEST_F(ShapeTest, AnObstacleReplacedByAnyIngredientShrinksAwayAndReturnsToItsPool)
{
    // The reference is kept across the replacement. It can still be read at the end because a
    // replaced obstacle is deactivated and pooled rather than destroyed.
    const Ingredient& rock = BoardScene::PutOnBoard({0, 0}, "rock");
    board.PutInTray(0, "Single", Records({"egg"}));
    board.DragTrayPiece(0, {0, 0});
    EXPECT_EQ(BoardScene::IdAt({0, 0}), "egg");
    // The egg is already on the cell right after the drop; this time is for the rock's shrinking
    // to finish.
    board.game.Run(0.5f);
    EXPECT_FALSE(rock.GetObject().ActiveInHierarchy()) << "back in the pool";
}

TEST_F(ShapeTest, TheCellsLitUnderADraggedPieceAreTheCellsItLandsOn)
{
    Shape& piece = board.PutInTray(1, "Ell", Records({"tomato"}), 90);
    const glm::vec2 start = BoardScene::Centre(board.Tray().Cells().at(1)->GetObject());
    // Press and move each get a frame of their own, so the piece sees a press first and then a
    // finger that has moved, which is what starts the drag.
    board.game.host.Press(start);
    board.game.host.Frame();
    board.game.host.MoveTo(start + glm::vec2(0, 30));
    board.game.host.Frame();
    ASSERT_TRUE(piece.IsDragging());
    EXPECT_EQ(Haptics(), 1u) << "the pick-up is felt";
    const engine::Rect shown = piece.GetObject().Rect().LocalRect();
    EXPECT_GE(piece.GetObject().Rect().TransformPoint({shown.x, shown.y, 0}).y, start.y + 30 - 1)
        << "the piece rides above the finger";

    // Over the board, with the piece's first cell halfway across the gap between two cells.
    const glm::vec2 left = BoardScene::Centre(board.Board().Cell(1, 1)->GetObject());
    const glm::vec2 right = BoardScene::Centre(board.Board().Cell(2, 1)->GetObject());
    // The 2 units keep the point off the exact middle, where both cells would be equally near.
    const glm::vec2 gap = (left + right) / 2.0f + glm::vec2(2, 0);
    // The piece follows the finger one to one, so the finger is moved by the same distance that
    // its first cell still has to go.
    const glm::vec2 finger =
        start + glm::vec2(0, 30) + (gap - BoardScene::Centre(BoardScene::FirstCell(piece)->GetObject()));
    board.game.host.MoveTo(finger);
    board.game.host.Frame();
    board.game.host.Frame();
    // Copied before the release, since the lights belong to the drag and the landing is compared
    // with them afterwards.
    const std::set<std::pair<int, int>> lit = BoardScene::LitCells();
    EXPECT_EQ(lit.size(), 4u) << "no cell of the piece falls into a gap";

    board.game.host.Release(finger);
    board.game.host.Frame();
    // The board was empty before the drop, so the cells that hold an ingredient now are exactly
    // those the piece landed on.
    std::set<std::pair<int, int>> landed;
    for (const GridCell* cell : board.Board().GetIngredientCells())
        landed.insert({cell->Coord().x, cell->Coord().y});
    EXPECT_EQ(landed, lit);
    EXPECT_EQ(Haptics(), 2u) << "and the drop";
}

// A domino lying flat, its first cell over (3, 0) or (2, 0) of the 4 x 4 board.
TEST_F(ShapeTest, APieceHangingOffTheBoardLightsNothingAndSlidesBackForFree)
{
    Shape& piece = board.PutInTray(2, "Domino", Records({"bread", "bread"}));
    const glm::vec3 home = piece.GetObject().Rect().Position();
    const int turns = TurnsLeft();
    // Hovering returns the finger position that puts the first cell on (2, 0). Seeing both cells
    // lit there first proves that the empty result one step further comes from the edge and not
    // from a drag that never began.
    const glm::vec2 onBoard = board.HoverTrayPiece(2, {2, 0});
    EXPECT_EQ(BoardScene::LitCells(), (std::set<std::pair<int, int>>{{2, 0}, {3, 0}}));
    // One cell along, its second cell hangs off the board.
    const glm::vec2 finger = onBoard + BoardScene::BoardPoint({3, 0}) - BoardScene::BoardPoint({2, 0});
    board.game.host.MoveTo(finger);
    board.game.host.Frame();
    board.game.host.Frame();
    EXPECT_TRUE(BoardScene::LitCells().empty()) << "it cannot land there, so nothing is lit";

    board.game.host.Release(finger);
    board.game.host.Frame();
    EXPECT_TRUE(board.Board().GetIngredientCells().empty());
    EXPECT_EQ(TurnsLeft(), turns);
    // A flag left set would block every later drag, as the next test shows.
    EXPECT_FALSE(LevelManager::Instance()->IsDragging());
    // Time for the slide home. Both the parent and the position are checked, because a piece could
    // look right in its slot without belonging to it again.
    board.game.Run(0.3f);
    EXPECT_EQ(piece.GetObject().Parent(), &board.Tray().Cells().at(2)->GetObject());
    EXPECT_NEAR(glm::distance(piece.GetObject().Rect().Position(), home), 0, 0.5f);
    EXPECT_TRUE(BoardScene::LitCells().empty());
}

TEST_F(ShapeTest, ADragIsIgnoredWhileInputIsOffOrAnotherPieceIsDragged)
{
    // Each pass sets just one obstacle: first input is off with no drag under way, then input is
    // on while another drag is claimed. Either must be enough to refuse the piece.
    for (const bool inputOff : {true, false}) {
        board.Open(BoardScene::FirstLevel());
        LevelManager::Instance()->SetCanPlay(!inputOff);
        LevelManager::Instance()->SetIsDragging(!inputOff);
        const std::size_t haptics = Haptics();
        const int turns = TurnsLeft();
        board.DragTrayPiece(0, {0, 0});
        EXPECT_TRUE(board.Board().GetIngredientCells().empty()) << inputOff;
        EXPECT_EQ(TurnsLeft(), turns);
        EXPECT_EQ(Haptics(), haptics) << "nothing at its start nor at its end";
        // Set by hand above, so no drag's end will clear it.
        LevelManager::Instance()->SetIsDragging(false);
    }
}

// On the in-level screen itself: the piece in the finger draws over all of it, the clients
// above the board included, and rides above the finger from the frame it is picked up, though
// it grows there from the tray's scale to the board's.
TEST(HeldShapeTest, APieceInTheFingerDrawsOverTheWholeScreenAndRidesAboveTheFingerAtOnce)
{
    LevelScene level;
    ASSERT_TRUE(level.Play(LevelScene::MakeLevel({"01_01_hen"}, {"01_06_bull"}, 3, 10, 3, 4)));
    ASSERT_FALSE(LevelScene::Clients().empty());
    // The middle slot's piece is taken as the level dealt it, so its shape and rotation are not
    // known here.
    Shape& piece = *BottomContainer::Instance()->Shapes().at(1).Get();
    const glm::vec2 start = LevelScene::Middle(piece.GetObject().Parent()->Rect());
    level.host.Press(start);
    level.Frames(1);
    const glm::vec2 finger = start + glm::vec2(0, 40);
    level.host.MoveTo(finger);
    level.Frames(2); // the finger rests: nothing but the pick-up places the piece
    ASSERT_TRUE(piece.IsDragging());

    const engine::Object& screen = UIManager::Instance()->CurrentView()->GetObject();
    for (std::size_t i = 0; i < screen.ChildCount(); ++i) {
        const engine::Object& other = screen.Child(i);
        // The held piece may itself be a child of the screen and cannot be drawn after itself.
        if (&other != &piece.GetObject()) {
            EXPECT_TRUE(engine::IsDrawnAfter(piece.GetObject(), other)) << other.Name();
        }
    }
    // The client sits deeper in the tree than the screen's own children, so it is compared
    // directly.
    EXPECT_TRUE(engine::IsDrawnAfter(piece.GetObject(), LevelScene::ClientAt(0).GetObject()));

    const engine::RectTransform& rect = piece.GetObject().Rect();
    // The first corner need not be the lowest once a piece is rotated, so all of them are
    // searched.
    float lowest = rect.WorldCorners()[0].y;
    for (const glm::vec3& corner : rect.WorldCorners())
        lowest = std::min(lowest, corner.y);
    EXPECT_NEAR(lowest, finger.y, 1) << "its lower edge sits on the finger";
    // Ends the drag, so the scene is not torn down with a piece still held.
    level.host.Release(finger);
    level.Frames(2);
}

} // namespace
