/*
 * Checks the tray that offers pieces: how it refills after a drop or after being emptied, how the
 * crystal ball's preview becomes the next piece, and how the tutorial and a new level treat it.
 * Each test opens a level on a full board scene, drags pieces as a finger would, and runs the game
 * for a moment so that the refill can finish. Pieces are followed by pointer while they live and
 * by weak handle once they may be destroyed.
 */
#include "play/BottomContainer.h"

#include "engine/core/Weak.h"
#include "foundation/content/IngredientData.h"
#include "foundation/presentation/UIManager.h"
#include "foundation/presentation/UIView.h"
#include "play/Ingredient.h"
#include "progress/PlayerTutorial.h"
#include "support/BoardScene.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

using namespace morsel;
using testing_support::BoardScene;

namespace {

// One entry per slot in slot order, null for a slot without a piece, so an index here is always a
// slot number.
std::vector<Shape*> Offered()
{
    std::vector<Shape*> shapes;
    for (const auto& cell : BoardScene::Tray().Cells())
        shapes.push_back(cell->GetShape());
    return shapes;
}

// What a piece shows: its cells' places and records.
std::vector<std::pair<glm::ivec2, std::string>> Look(const Shape& piece)
{
    std::vector<std::pair<glm::ivec2, std::string>> look;
    for (const auto& column : piece.Cells())
        for (const ShapeCell* cell : column)
            if (cell)
                look.emplace_back(cell->Coord(),
                                  cell->GetIngredient() ? cell->GetIngredient()->Data()->Id : "");
    return look;
}

TEST(BottomContainerTest, AfterAPlacementThePiecesBehindCloseRanksAndTheLastSlotGetsANewOne)
{
    struct Case
    {
        std::size_t placed;
        std::vector<int> kept; // the earlier slots whose pieces now fill slots 0 and 1
    };
    // Placing the piece of slot 0 moves those of slots 1 and 2 down by one; placing that of slot 2
    // leaves the first two where they are. In both cases slot 2 gets the new piece.
    for (const Case& c : {Case{0, {1, 2}}, Case{2, {0, 1}}}) {
        BoardScene board;
        board.Open(BoardScene::FirstLevel());
        const std::vector<Shape*> before = Offered();
        // Taken before the drop, since the plain pointer says nothing once the piece has been
        // destroyed.
        const engine::Weak<Shape> placed = before[c.placed];
        board.DragTrayPiece(c.placed, {0, 0});
        board.game.Run(0.3f);
        const std::vector<Shape*> after = Offered();
        EXPECT_EQ(after[0], before[static_cast<std::size_t>(c.kept[0])]) << c.placed;
        EXPECT_EQ(after[1], before[static_cast<std::size_t>(c.kept[1])]) << c.placed;
        ASSERT_NE(after[2], nullptr);
        // The placed piece is gone; a new one may take its memory, so addresses tell nothing.
        EXPECT_FALSE(placed) << c.placed;
        EXPECT_NE(after[2], after[0]);
        EXPECT_NE(after[2], after[1]);
        EXPECT_EQ(BoardScene::Tray().Shapes().size(), 3u);
        for (std::size_t i = 0; i < 3; ++i)
            EXPECT_NEAR(glm::distance(BoardScene::Centre(after[i]->GetObject()),
                                      BoardScene::Centre(BoardScene::Tray().Cells()[i]->GetObject())),
                        0, 1)
                << "each piece sits in the middle of its slot";
    }
}

TEST(BottomContainerTest, TheCrystalBallShowsTheNextPieceExactly)
{
    BoardScene board;
    board.Open(BoardScene::FirstLevel(), true);
    ASSERT_TRUE(BoardScene::Ball().HasShape());
    // Held by value, together with the look below, because the ball draws its next preview as soon
    // as this piece enters the tray.
    const ShapeData preview = BoardScene::Ball().GetShapeData();
    const auto previewLook = Look(*BoardScene::Ball().GetShape());
    board.DragTrayPiece(0, {0, 0});
    board.game.Run(0.3f);
    const Shape& entered = *Offered()[2];
    EXPECT_EQ(entered.InitialRotation(), preview.Rotation);
    // Searching backwards from position 0 is a test for a prefix: the piece's name has to begin
    // with its prefab's name, and whatever follows is ignored.
    EXPECT_EQ(entered.GetObject().Name().rfind(preview.ShapePrefab->GetObject().Name(), 0), 0u);
    EXPECT_EQ(Look(entered), previewLook) << "cell by cell";
    ASSERT_TRUE(BoardScene::Ball().HasShape()) << "and a new preview is drawn at once";
    EXPECT_NE(BoardScene::Ball().GetShape()->Ingredients(), preview.Ingredients);
}

TEST(BottomContainerTest, WithoutTheBallNoPreviewIsEverDrawn)
{
    BoardScene board;
    board.Open(BoardScene::FirstLevel(), false);
    board.DragTrayPiece(1, {0, 0});
    board.game.Run(0.3f);
    EXPECT_FALSE(BoardScene::Ball().HasShape());
    EXPECT_EQ(BoardScene::Tray().Shapes().size(), 3u);
}

TEST(BottomContainerTest, ShotPiecesLeaveTheTrayEmptyForHalfASecondThenItRefillsAPieceATenthApart)
{
    BoardScene board;
    board.Open(BoardScene::FirstLevel());
    // Watches an ingredient rather than its piece, because the ingredient has to outlive it.
    const engine::Weak<Ingredient> carried(BoardScene::FirstCell(*Offered()[0])->GetIngredient());
    BoardScene::Tray().DestroyShapeAll(nullptr);
    EXPECT_TRUE(BoardScene::Tray().GetCurrentIngredients().empty());
    // Just short of the half second, so the tray must still be empty.
    board.game.Run(0.45f);
    EXPECT_TRUE(BoardScene::Tray().Shapes().empty());
    ASSERT_TRUE(carried) << "a destroyed piece gives its ingredients back to their pool";
    EXPECT_FALSE(carried->GetObject().ActiveInHierarchy());
    std::vector<double> arrivals;
    const double start = engine::Time::Now();
    // Watches the tray frame by frame and notes the time whenever the count has grown. The
    // one-second limit ends the loop if a piece never comes, and the size check below then fails
    // instead of hanging.
    while (arrivals.size() < 3 && engine::Time::Now() - start < 1) {
        board.game.host.Frame();
        if (BoardScene::Tray().Shapes().size() > arrivals.size())
            arrivals.push_back(engine::Time::Now());
    }
    ASSERT_EQ(arrivals.size(), 3u);
    EXPECT_NEAR(arrivals[1] - arrivals[0], 0.1, 0.02);
    // The slack of 0.02 s leaves room for arrivals that fall on whole frames.
    EXPECT_NEAR(arrivals[2] - arrivals[1], 0.1, 0.02);
}

TEST(BottomContainerTest, AnIngredientOnSeveralPiecesIsListedOnce)
{
    BoardScene board;
    board.Open(std::make_shared<const LevelData>("cereals", "Cereals", std::vector{IngredientType::CEREAL}, 3,
                                                 10, std::vector<std::string>{}, std::vector<std::string>{},
                                                 0, false, 1));
    ASSERT_EQ(BoardScene::Tray().Shapes().size(), 3u);
    // With a single ingredient type in the level, all three pieces carry the same ingredient, so a
    // list without duplicates has one entry.
    const auto listed = BoardScene::Tray().GetCurrentIngredients();
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed.front()->Id, "bread");
}

// In the first-run tutorial the tray follows its own templates and turns, and a refused drop at
// the step that waits for one moves the tutorial on.
TEST(BottomContainerTest, TheFirstRunTutorialDealsItsOwnPiecesAndWaitsForARefusedDrop)
{
    // Captures from before the scene is made, so the message about a missing overlay cannot slip
    // by.
    testing_support::LogCapture log;
    BoardScene board(0);
    board.Open(LevelData::GetLevelTutorial());
    const std::vector<Shape*> dealt = Offered();
    for (Shape* piece : dealt) {
        ASSERT_NE(piece, nullptr);
        EXPECT_EQ(piece->GetObject().Name().rfind("Corner", 0), 0u);
        EXPECT_EQ(piece->InitialRotation(), 0);
    }

    PlayerTutorial& tutorial = *PlayerData::Part<PlayerTutorial>();
    // Steps on until the tutorial stands at step 7, the one that waits for a refused drop.
    while (tutorial.CurrentStepIndex() < 7)
        tutorial.NextStep();
    // The rock occupies the cell the piece is dropped on, so the board has to refuse it.
    BoardScene::PutOnBoard({0, 0}, "rock");
    board.DragTrayPiece(0, {0, 0});
    board.game.Run(0.3f);
    EXPECT_EQ(tutorial.CurrentStepIndex(), 8);
    const UIView* overlay = UIManager::Instance()->GetView("tutorial");
    // Either outcome proves the request: the overlay is open, or the scene has no such view and
    // the failed lookup was logged.
    EXPECT_TRUE((overlay && overlay->IsOpened()) || log.Contains("Unknown view : tutorial"))
        << "the overlay is asked for";

    // The same refused drop again, now at step 8, where it must not move the tutorial on.
    board.DragTrayPiece(0, {0, 0});
    board.game.Run(0.3f);
    EXPECT_EQ(tutorial.CurrentStepIndex(), 8) << "at any other step a refused drop does nothing more";
}

TEST(BottomContainerTest, ANewLevelLeavesNoPieceOfTheLastOneBehindEvenOneHeldByTheFinger)
{
    BoardScene board;
    board.Open(BoardScene::FirstLevel());
    const engine::Weak<Shape> held(Offered()[0]);
    const glm::vec2 start = BoardScene::Centre(BoardScene::Tray().Cells()[0]->GetObject());
    board.game.host.Press(start);
    // Press and move each get a frame of their own, so that the game sees a touch first and a drag
    // after it.
    board.game.host.Frame();
    board.game.host.MoveTo(start + glm::vec2(0, 300));
    board.game.host.Frame();
    ASSERT_TRUE(held);
    ASSERT_TRUE(held->IsDragging());
    board.Open(BoardScene::FirstLevel());
    // Checked with no frame in between, so opening the level must itself have destroyed the held
    // piece.
    EXPECT_FALSE(held) << "the held piece went with its level";
    EXPECT_FALSE(LevelManager::Instance()->IsDragging()) << "and the next level takes drags";
    // The finger lifts only now, after its piece is gone; this late release must put nothing on
    // the new board.
    board.game.host.Release(start);
    board.game.host.Frame();
    EXPECT_TRUE(BoardScene::Board().GetIngredientCells().empty());
}

} // namespace
