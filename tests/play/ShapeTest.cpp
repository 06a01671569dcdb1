#include "play/Shape.h"

#include "foundation/content/IngredientData.h"
#include "play/Ingredient.h"
#include "support/BoardScene.h"

#include <gtest/gtest.h>

using namespace morsel;
using testing_support::BoardScene;

namespace {

TEST(ShapeTest, ATrayPieceDraggedOntoTheBoardLandsOnTheCellsLitUnderIt)
{
    BoardScene board;
    board.Open(BoardScene::FirstLevel());
    Shape* piece = board.Tray().Cells().at(0)->GetShape();
    ASSERT_NE(piece, nullptr);
    const int cells = piece->GetIngredientCount();
    board.DragTrayPiece(0, {1, 1});
    EXPECT_EQ(static_cast<int>(board.Board().GetIngredientCells().size()), cells);
    EXPECT_TRUE(board.game.host.Picture("/tmp/board_drop.png"));
}

} // namespace
