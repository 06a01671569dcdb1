#pragma once

#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "foundation/utils/Singleton.h"

#include <memory>
#include <optional>
#include <vector>

namespace engine {
class GridLayoutGroup;
class RectTransform;
} // namespace engine

namespace morsel {

class GridCell;
class Shape;
struct IngredientData;

// The board of the level being played: a square of cells, side 3 to 6, and every question and
// board-wide action of level play. Cell (x, y) has x the column and y the row, from the
// layout's lower-left corner; whole-board walks take x in the outer loop and y in the inner.
// Components on its own object: GridLayoutGroup (cells from the lower left, by rows).
class Grid final : public Singleton<Grid>
{
public:
    using CellList = std::vector<GridCell*>;
    using IngredientList = std::vector<std::shared_ptr<const IngredientData>>;

    Grid() = default;
    Grid(const Grid&) = delete;

    void OnCreate() override;

    // Builds the current level's board, with the world's starting obstacles.
    void Setup();
    // The side for the current level: its own, or 4 grown by the grid upgrades.
    int GetGridSize() const;
    // Returns every cell to the pool.
    void Clear();

    // New lists of the cells without ingredient: all, row y = line, column x = column.
    CellList GetEmptyCells() const;
    CellList GetEmptyCellsLine(int line) const;
    CellList GetEmptyCellsColumn(int column) const;
    // New lists of the cells holding an ingredient that is no obstacle.
    CellList GetIngredientCells() const;
    CellList GetIngredientCellsLine(int line) const;
    CellList GetIngredientCellsColumn(int column) const;
    // The distinct ingredient records on the board, obstacles aside, in scan order.
    IngredientList GetCurrentIngredients() const;
    // The cells forming the request's pattern anchored at the cell (which comes first), or none.
    std::optional<CellList> GetMatchingShape(const Shape& shape, GridCell& gridCell) const;

    // Some cell holds an ingredient that is no obstacle.
    bool CanClearIngredients() const;
    // Sends every ingredient but the obstacles to the bin; the caller waits on the routine.
    engine::RoutineHandle ClearIngredients(engine::RectTransform& bin);
    void ClearObstacles();
    // Mixes the whole board, once a turn.
    void Shuffle();
    // Exchanges two random ingredients.
    void SwapIngredients();

    // One shuffle is allowed; the turn sets it, a shuffle clears it.
    bool CanShuffle() const { return m_canShuffle; }
    void SetCanShuffle(bool canShuffle) { m_canShuffle = canShuffle; }
    // The layout's cell width, and the gap between cells.
    float CellSize() const;
    float CellSpacing() const;
    engine::RectTransform& GetRectTransform() const { return *m_rectTransform; }
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    // The cell at (x, y), or none off the board.
    GridCell* Cell(int x, int y) const;

private:
    template <typename Keep> CellList Collect(Keep keep) const;
    template <typename Keep> CellList CollectLine(int line, Keep keep) const;
    template <typename Keep> CellList CollectColumn(int column, Keep keep) const;
    engine::Routine ClearIngredientsRoutine(engine::Weak<engine::Object> bin);
    engine::Routine ShuffleRoutine();
    void PlaceStartingObstacles();

    engine::GridLayoutGroup* m_layout = nullptr;
    engine::RectTransform* m_rectTransform = nullptr;
    std::vector<std::vector<engine::Weak<GridCell>>> m_cells; // [x][y]
    int m_width = 0;
    int m_height = 0;
    bool m_canShuffle = false;
};

} // namespace morsel
