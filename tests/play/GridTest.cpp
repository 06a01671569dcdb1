/*
 * Checks the board: its size, its queries, the matching of requests, obstacles and expiring
 * ingredients, and the bin, swap and shuffle. A test opens a level through BoardScene, puts
 * ingredients on cells by their id, asks the Grid and compares coordinates or ids. Coordinates are
 * (x, y) with x as the column, and lists come column by column, so the order of a result is part
 * of what is checked. Opening a level again gives an empty board, which the tests with several
 * cases rely on. Random outcomes are set through the scene's random source before the call that
 * draws them.
 */
#include "play/Grid.h"

#include "foundation/content/FileRecords.h"
#include "foundation/content/IngredientData.h"
#include "play/Ingredient.h"
#include "scene/templates/PieceTemplates.h"
#include "support/BoardScene.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <numeric>

using namespace morsel;
using testing_support::BoardScene;

namespace {

// Turns cells into coordinates in the same order, so that lists can be compared by value. The
// result is a copy and stays as it was when the board changes later.
std::vector<glm::ivec2> Coords(const Grid::CellList& cells)
{
    std::vector<glm::ivec2> coords;
    for (const GridCell* cell : cells)
        coords.push_back(cell->Coord());
    return coords;
}

TEST(GridTest, TheSideFollowsTheLevelAndTheGridUpgradesAndEverySideFillsTheSameBoard)
{
    BoardScene board;
    // Upgrades do not add up: GRID1 gives 5, GRID2 gives 6, and both together still give 6. The
    // tutorial keeps its side of 3 whatever is owned.
    struct Case
    {
        std::vector<UpgradeType> upgrades;
        bool tutorial;
        int side;
    };
    const Case cases[] = {
        {{}, false, 4},
        {{UpgradeType::GRID1}, false, 5},
        {{UpgradeType::GRID2}, false, 6},
        {{UpgradeType::GRID1, UpgradeType::GRID2}, false, 6},
        {{UpgradeType::GRID1, UpgradeType::GRID2}, true, 3},
    };
    for (const Case& c : cases) {
        // Set before the level opens, because the side is settled on opening.
        PlayerData::Part<PlayerInfo>()->Upgrades() = c.upgrades;
        board.Open(c.tutorial ? LevelData::GetLevelTutorial() : BoardScene::FirstLevel());
        Grid& grid = BoardScene::Board();
        // An ASSERT, because the corner cell at side - 1 is looked up below and would be the wrong
        // one on a board of another size.
        ASSERT_EQ(grid.GetGridSize(), c.side);
        EXPECT_EQ(grid.GetEmptyCells().size(), static_cast<std::size_t>(c.side * c.side));
        // The cells span the board's square edge to edge, whatever their number.
        const glm::vec2 first = BoardScene::Centre(grid.Cell(0, 0)->GetObject());
        const glm::vec2 last = BoardScene::Centre(grid.Cell(c.side - 1, c.side - 1)->GetObject());
        // The outer centres lie half a cell in from the edges, so they are the board's width less
        // one cell apart: with 4 cells of width w, 4w - w = 3w.
        const float span = grid.GetRectTransform().Size().x - grid.CellSize();
        EXPECT_NEAR(last.x - first.x, span, 1) << c.side;
        EXPECT_NEAR(last.y - first.y, span, 1) << "y grows upward, x to the right";
    }
}

TEST(GridTest, QueriesWalkColumnsThenRowsAndLeaveObstaclesOut)
{
    BoardScene board;
    board.Open(BoardScene::FirstLevel());
    Grid& grid = BoardScene::Board();
    const auto empty = Coords(grid.GetEmptyCells());
    ASSERT_EQ(empty.size(), 16u);
    // The first five cells are enough to show the order: y runs through a whole column before x
    // moves on.
    EXPECT_EQ(std::vector<glm::ivec2>(empty.begin(), empty.begin() + 5),
              (std::vector<glm::ivec2>{{0, 0}, {0, 1}, {0, 2}, {0, 3}, {1, 0}}));

    // Placed out of walking order on purpose for the queries below, which have to sort by position
    // and not by the time of placing.
    BoardScene::PutOnBoard({3, 2}, "bread");
    BoardScene::PutOnBoard({1, 2}, "tomato");
    BoardScene::PutOnBoard({2, 2}, "rock");
    BoardScene::PutOnBoard({1, 0}, "bread");
    EXPECT_EQ(Coords(grid.GetIngredientCellsLine(2)), (std::vector<glm::ivec2>{{1, 2}, {3, 2}}));
    EXPECT_EQ(Coords(grid.GetIngredientCellsColumn(1)), (std::vector<glm::ivec2>{{1, 0}, {1, 2}}));
    EXPECT_EQ(Coords(grid.GetEmptyCellsLine(2)), (std::vector<glm::ivec2>{{0, 2}}));
    EXPECT_EQ(Coords(grid.GetIngredientCells()), (std::vector<glm::ivec2>{{1, 0}, {1, 2}, {3, 2}}));
    std::vector<std::string> distinct;
    // Bread lies on two cells but is listed once. The order is that of the first meeting on the
    // walk: bread at (1, 0), then tomato at (1, 2).
    for (const auto& record : grid.GetCurrentIngredients())
        distinct.push_back(record->Id);
    EXPECT_EQ(distinct, (std::vector<std::string>{"bread", "tomato"}));
    EXPECT_TRUE(grid.CanClearIngredients());
}

// A client's request as it shows on screen: where its cells sit, in cells of the board.
std::vector<glm::ivec2> ShownPattern(const Shape& request, float pitch)
{
    // Null entries in the columns are gaps in the shape and are skipped. At least one cell has to
    // be there, since the search for the lowest corner starts from the first centre.
    std::vector<glm::vec2> centres;
    for (const auto& column : request.Cells())
        for (const ShapeCell* cell : column)
            if (cell)
                centres.push_back(BoardScene::Centre(cell->GetObject()));
    // The lowest x and the lowest y are taken separately, so this corner may belong to no cell, as
    // with a shape that lacks its lower left cell.
    const glm::vec2 low = std::accumulate(centres.begin(), centres.end(), centres.front(),
                                          [](glm::vec2 a, glm::vec2 b) { return glm::min(a, b); });
    std::vector<glm::ivec2> pattern;
    pattern.reserve(centres.size());
    // Rounding takes up small errors of the turned positions: a centre about two pitches right of
    // the corner and one above it becomes (2, 1).
    for (const glm::vec2 centre : centres)
        pattern.push_back(glm::ivec2(glm::round((centre - low) / pitch)));
    return pattern;
}

TEST(GridTest, ARequestMatchesExactlyThePatternItShowsAtEveryQuarterTurn)
{
    BoardScene board;
    board.Open(BoardScene::FirstLevel());
    // Fetched once and used after every later Open, so it relies on the same Grid object staying
    // in place when a level is opened again.
    Grid& grid = BoardScene::Board();
    const auto bread = BoardScene::Ingredients().GetIngredientForId("bread");
    engine::Object& bubble = *grid.GetObject().Parent(); // on screen wherever the board is
    for (const int rotation : {0, 90, 180, 270}) {
        board.Open(BoardScene::FirstLevel());
        // Shown as a client shows it: turned on screen by its rotation.
        engine::Object& copy =
            board.game.scene.Instantiate(BoardScene::Template("RequestEll").GetObject(), &bubble);
        copy.Rect().SetLocalPosition({0, 0, 0});
        // The angle turned on screen must be the one given to Setup below: the first decides what
        // is seen, the second what is matched, and the test compares the two.
        copy.Rect().SetLocalEulerAngles({0, 0, static_cast<float>(rotation)});
        Shape& request = copy.Require<Shape>();
        request.Setup(rotation, false, true, 1,
                      std::make_shared<const Shape::IngredientList>(Shape::IngredientList(4, bread)));
        // Read from positions on screen, not worked out from the rotation, so a matching that
        // turned the other way from the display would be noticed.
        const auto pattern = ShownPattern(request, kPieceCellSize);

        // Laid on the board as seen, from (1, 1): it matches at the piece's anchor cell only.
        for (const glm::ivec2 at : pattern)
            BoardScene::PutOnBoard(glm::ivec2(1, 1) + at, "bread");
        // Every filled cell is tried as the anchor. Just one may match, so a match found from
        // another cell of the same piece would count as an error.
        int matches = 0;
        for (GridCell* cell : grid.GetIngredientCells())
            if (const auto found = grid.GetMatchingShape(request, *cell)) {
                ++matches;
                EXPECT_EQ(found->size(), 4u);
                EXPECT_EQ(found->front(), cell) << "the anchor's cell comes first";
            }
        EXPECT_EQ(matches, 1) << rotation;

        // Its mirror image, seen the same way, does not match.
        board.Open(BoardScene::FirstLevel());
        // Mirrored in x: 0 to 2 become columns 3 to 1, which keeps the pattern on the board of
        // side 4. The ell differs from its mirror image at every quarter turn, so no cell may
        // match.
        for (const glm::ivec2 at : pattern)
            BoardScene::PutOnBoard({1 + 2 - at.x, 1 + at.y}, "bread");
        for (GridCell* cell : grid.GetIngredientCells())
            EXPECT_FALSE(grid.GetMatchingShape(request, *cell)) << rotation;
        // The copy hangs beside the board, not on it, so opening a level does not replace the need
        // to remove it before the next rotation.
        board.game.scene.Destroy(copy);
    }
}

TEST(GridTest, APatternMatchesOnlyWhereItFitsTheBoardWithTheSameRecords)
{
    BoardScene board;
    board.Open(BoardScene::FirstLevel());
    Grid& grid = BoardScene::Board();
    engine::Object& copy = board.game.scene.Instantiate(BoardScene::Template("RequestDomino").GetObject(),
                                                        grid.GetObject().Parent());
    Shape& request = copy.Require<Shape>();
    const auto bread = BoardScene::Ingredients().GetIngredientForId("bread");
    // Two records, one for each cell of the domino. Unturned, it lies flat: from its anchor it
    // covers the cell to the right.
    request.Setup(0, false, true, 1,
                  std::make_shared<const Shape::IngredientList>(Shape::IngredientList(2, bread)));
    BoardScene::PutOnBoard({2, 0}, "bread");
    BoardScene::PutOnBoard({3, 0}, "bread");
    BoardScene::PutOnBoard({0, 1}, "bread");
    BoardScene::PutOnBoard({1, 1}, "tomato");
    EXPECT_TRUE(grid.GetMatchingShape(request, *grid.Cell(2, 0)));
    // This cell holds bread, so the anchor itself would fit; the second cell would be at (4, 0),
    // outside the columns 0 to 3.
    EXPECT_FALSE(grid.GetMatchingShape(request, *grid.Cell(3, 0))) << "it would leave the board";
    EXPECT_FALSE(grid.GetMatchingShape(request, *grid.Cell(0, 1))) << "another record beside it";
    EXPECT_FALSE(grid.GetMatchingShape(request, *grid.Cell(1, 1))) << "a record the request lacks";
}

TEST(GridTest, AWorldOfRocksStartsEveryLevelWithThreeOnEmptyCells)
{
    BoardScene board;
    board.Open(BoardScene::FirstLevel(3));
    // Stops here if the third world has another effect, since the rest of the test would then say
    // nothing about rocks.
    ASSERT_EQ(LevelManager::Instance()->CurrentWorld()->Effect, WorldEffect::OBSTACLE_RANDOM_3);
    int rocks = 0;
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 4; ++y)
            if (BoardScene::Board().Cell(x, y)->IsObstacle()) {
                ++rocks;
                EXPECT_EQ(BoardScene::IdAt({x, y}), "infiniteRock");
                const GridCell& cell = *BoardScene::Board().Cell(x, y);
                // These rocks have no end, unlike obstacles with a value, so they stay for the
                // whole level.
                EXPECT_FALSE(cell.GetIngredient()->CanExpire());
                EXPECT_NEAR(glm::distance(BoardScene::Centre(cell.GetIngredient()->GetObject()),
                                          BoardScene::Centre(cell.GetObject())),
                            0, 0.5f)
                    << "in the middle of its cell";
            }
    EXPECT_EQ(rocks, 3);
    EXPECT_FALSE(BoardScene::Board().CanClearIngredients()) << "rocks are not for the bin";
}

TEST(GridTest, AnObstacleLastsItsRoundedValueAndOneOfNoValueNeverGoes)
{
    BoardScene board;
    board.Open(BoardScene::FirstLevel());
    struct Case
    {
        float value;
        int duration;
        bool expires;
    };
    // Halves go to the even neighbour: 2.5 lasts 2 turns and 3.5 lasts 4. Rounding halves up would
    // give 3 for the first.
    for (const Case c : {Case{2.5f, 2, true}, Case{3.5f, 4, true}, Case{1, 1, true}, Case{0, 0, false}}) {
        const auto record = std::make_shared<const IngredientData>(IngredientJSON{
            .id = "rock", .type = "", .effect = "Obstacle", .effectValue = c.value, .rarity = ""});
        auto& obstacle = *static_cast<Ingredient*>(Pool::Instance()->GetObject("obstacle"));
        obstacle.Setup(record, false);
        EXPECT_EQ(obstacle.Duration(), c.duration) << c.value;
        EXPECT_EQ(obstacle.CanExpire(), c.expires) << c.value;
        // Checks before each turn that the obstacle is still there, so it goes exactly with the
        // last one. With a duration of 0 the loop does not run, and the check after it shows that
        // it has not expired.
        for (int turn = 0; turn < c.duration; ++turn) {
            EXPECT_FALSE(obstacle.IsExpired());
            obstacle.UseTurn();
        }
        EXPECT_EQ(obstacle.IsExpired(), c.expires) << c.value;
        Pool::Instance()->PoolObject(obstacle);
    }
}

TEST(GridTest, InAWorldOfExpiringIngredientsAQuarterOfThePiecesLastThreeTurnsAndRequestsNever)
{
    BoardScene board;
    board.Open(BoardScene::FirstLevel(4));
    ASSERT_EQ(LevelManager::Instance()->CurrentWorld()->Effect, WorldEffect::EXPIRABLE_3);
    const auto bread = BoardScene::Ingredients().GetIngredientForId("bread");
    struct Case
    {
        float draw;
        bool request;
        bool expires;
    };
    // The limit of 0.25 is itself included, and 0.26 is past it. The request is given a draw of 0,
    // which would make a piece expire, so its result comes from being a request.
    for (const Case c : {Case{0.25f, false, true}, Case{0.26f, false, false}, Case{0, true, false}}) {
        auto& ingredient = *static_cast<Ingredient*>(Pool::Instance()->GetObject("ingredient"));
        // Scripted before Setup, which is where the draw is taken.
        board.random->Script({c.draw}, {});
        ingredient.Setup(bread, c.request);
        EXPECT_EQ(ingredient.CanExpire(), c.expires) << c.draw;
        if (c.expires) {
            // It keeps 3 through the turn it was placed in, and goes in the third after it.
            for (const int left : {3, 2, 1, 0}) {
                ingredient.UseTurn();
                EXPECT_EQ(ingredient.Duration(), left);
            }
            EXPECT_TRUE(ingredient.IsExpired());
        }
        Pool::Instance()->PoolObject(ingredient);
    }
}

TEST(GridTest, TheBinTakesEveryIngredientButTheObstacles)
{
    BoardScene board;
    board.Open(BoardScene::FirstLevel());
    Grid& grid = BoardScene::Board();
    // The reference is still read after the bin has taken the bread, which works because the
    // object is switched off and pooled, not destroyed.
    Ingredient& bread = BoardScene::PutOnBoard({0, 0}, "bread");
    BoardScene::PutOnBoard({2, 3}, "tomato");
    BoardScene::PutOnBoard({1, 1}, "rock");
    engine::Object& bin = board.game.scene.FindObjectOfType<engine::Canvas>()->GetObject().AddChild("Bin");
    const engine::RoutineHandle binning = grid.ClearIngredients(bin.Rect());
    // The cells are emptied within the call, while the ingredients are still to fly; the rest of
    // the game can treat the board as free before the routine ends.
    EXPECT_TRUE(grid.GetIngredientCells().empty()) << "the cells are empty at once";
    EXPECT_TRUE(grid.Cell(1, 1)->IsObstacle());
    EXPECT_FALSE(grid.CanClearIngredients());
    EXPECT_TRUE(board.game.RunUntil([&] { return !binning; }));
    board.game.Run(0.5f);
    EXPECT_FALSE(bread.GetObject().ActiveInHierarchy()) << "flown to the bin and back in the pool";
}

TEST(GridTest, OneShuffleATurnAndASwapNeedsTwoIngredients)
{
    BoardScene board;
    board.Open(BoardScene::FirstLevel());
    Grid& grid = BoardScene::Board();
    BoardScene::PutOnBoard({0, 0}, "bread");
    BoardScene::PutOnBoard({0, 1}, "rock");
    // The rock does not count as a partner, so with one ingredient the call changes nothing.
    grid.SwapIngredients();
    EXPECT_EQ(BoardScene::IdAt({0, 0}), "bread") << "alone, nothing to swap with";

    BoardScene::PutOnBoard({3, 3}, "tomato");
    // With two ingredients there is just one possible swap, so the result is certain without
    // scripting any draws.
    grid.SwapIngredients();
    EXPECT_EQ(BoardScene::IdAt({0, 0}), "tomato");
    EXPECT_EQ(BoardScene::IdAt({3, 3}), "bread");
    EXPECT_EQ(BoardScene::IdAt({0, 1}), "rock") << "obstacles are never swapped";

    // The permission has to be given first; the shuffle uses it up, which is what holds it to one
    // a turn.
    grid.SetCanShuffle(true);
    grid.Shuffle();
    EXPECT_FALSE(grid.CanShuffle());
    board.game.Run(0.2f);
    EXPECT_EQ(grid.GetIngredientCells().size(), 2u) << "everything stays on the board";
    board.random->Script({}, {});
    // Taken as a copy after the first shuffle has settled, since the cells it ended on are random
    // and can only be compared with themselves.
    const auto before = Coords(grid.GetIngredientCells());
    grid.Shuffle();
    board.game.Run(0.2f);
    EXPECT_EQ(Coords(grid.GetIngredientCells()), before) << "a second shuffle in the turn does nothing";
}

} // namespace
