/*
 * Builds the square board of cells, answers questions about what lies on it, and clears or mixes
 * its contents. Setup decides the side, takes the cells from the pool and stores them by column
 * and then row; the queries then go through one bounds-checked lookup, filtered by a condition on
 * the cell. Cells are held weakly, so a lost one is simply left out of the lists. Mixing and
 * clearing go through the cells' own methods, some of it in routines that a new Setup stops.
 */
#include "play/Grid.h"

#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "foundation/content/Constants.h"
#include "foundation/content/IngredientData.h"
#include "foundation/content/WorldData.h"
#include "foundation/presentation/ParticleManager.h"
#include "foundation/presentation/SoundManager.h"
#include "foundation/utils/ListUtils.h"
#include "foundation/utils/Pool.h"
#include "foundation/utils/TransformUtils.h"
#include "play/GridCell.h"
#include "play/Ingredient.h"
#include "play/IngredientManager.h"
#include "play/LevelManager.h"
#include "play/Shape.h"
#include "play/ShapeCell.h"
#include "progress/PlayerData.h"
#include "progress/PlayerInfo.h"

#include <algorithm>

namespace morsel {
namespace {

bool Owns(UpgradeType upgrade)
{
    const PlayerInfo* info = PlayerData::Part<PlayerInfo>();
    if (!info)
        return false;
    const auto& upgrades = info->Upgrades();
    return std::find(upgrades.begin(), upgrades.end(), upgrade) != upgrades.end();
}

// An obstacle fills its cell but is not an ingredient, so such a cell is neither empty nor listed
// here.
bool HoldsIngredient(const GridCell& cell)
{
    return !cell.IsEmpty() && !cell.IsObstacle();
}

void PlaySound(std::string_view id)
{
    if (SoundManager* sounds = SoundManager::Instance())
        sounds->PlaySound(id);
}

} // namespace

void Grid::OnCreate()
{
    Singleton<Grid>::OnCreate();
    m_layout = &GetObject().Require<engine::GridLayoutGroup>();
    m_rectTransform = &GetObject().Rect();
}

int Grid::GetGridSize() const
{
    // The level's own size comes first, then the upgrades. The larger upgrade is tested before the
    // smaller, and they do not add up: owning both gives 2 extra cells a side, not 3.
    const LevelManager* levels = LevelManager::Instance();
    if (levels && levels->CurrentLevel() && levels->CurrentLevel()->CustomGridSize > 0)
        return levels->CurrentLevel()->CustomGridSize;
    if (Owns(UpgradeType::GRID2))
        return Constants::DEFAULT_GRID_SIZE + 2;
    return Constants::DEFAULT_GRID_SIZE + (Owns(UpgradeType::GRID1) ? 1 : 0);
}

float Grid::CellSize() const
{
    return m_layout->CellSize().x;
}

float Grid::CellSpacing() const
{
    return m_layout->Spacing().x;
}

GridCell* Grid::Cell(int x, int y) const
{
    // Coordinates off the board give null, which lets GetMatchingShape probe past the edge without
    // checks of its own.
    if (x < 0 || y < 0 || x >= m_width || y >= m_height)
        return nullptr;
    return m_cells[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)].Get();
}

void Grid::Clear()
{
    Pool* pool = Pool::Instance();
    for (int x = 0; x < m_width; ++x)
        for (int y = 0; y < m_height; ++y)
            if (GridCell* cell = Cell(x, y); cell && pool)
                pool->PoolObject(*cell);
    // The size is reset only after the loop, because Cell tests against it and would find nothing
    // sooner.
    m_cells.clear();
    m_width = 0;
    m_height = 0;
}

void Grid::Setup()
{
    Clear();
    // A shuffle or a clearing still waiting from the last board must not act on the new one.
    StopAllRoutines();
    const int side = GetGridSize();
    m_width = side;
    m_height = side;
    m_layout->SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
    m_layout->SetConstraintCount(side);
    // Every side fills the same board: the cells grow or shrink to it.
    const float spacing = CellSpacing();
    // The gaps are taken off the width before it is shared out: a width of 620 with 5 cells and
    // gaps of 5 gives (620 - 20) / 5 = 120. Only the width counts, as the cells are square.
    const float cell =
        (m_rectTransform->Size().x - spacing * static_cast<float>(side - 1)) / static_cast<float>(side);
    m_layout->SetCellSize({cell, cell});

    m_cells.assign(static_cast<std::size_t>(side),
                   std::vector<engine::Weak<GridCell>>(static_cast<std::size_t>(side)));
    Pool& pool = *Pool::Instance();
    // Rows are the outer loop because the layout, with its fixed number of columns, places
    // children in the order they join; the other way round the board would be shown transposed
    // against its coordinates.
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            auto* cellObject = static_cast<GridCell*>(pool.GetObject("grid_cell"));
            // Reset first: the layout places the cell once it joins.
            TransformUtils::Reset(cellObject->GetObject().Rect());
            cellObject->GetObject().SetParent(&GetObject(), false);
            cellObject->Setup({x, y});
            m_cells[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] = cellObject;
        }
    // Comes last, since it picks among the empty cells just made.
    PlaceStartingObstacles();
}

void Grid::PlaceStartingObstacles()
{
    const LevelManager* levels = LevelManager::Instance();
    const auto world = levels ? levels->CurrentWorld() : nullptr;
    if (!world || world->Effect != WorldEffect::OBSTACLE_RANDOM_3)
        return;
    // A catalog without the rock places nothing.
    const auto rock = IngredientManager::Instance()->GetObstacleForId("infiniteRock");
    if (!rock)
        return;
    CellList cells = GetEmptyCells();
    // Shuffling and taking the first three gives three different cells; a board with fewer empty
    // cells gets fewer rocks.
    ListUtils::Shuffle(cells);
    for (std::size_t i = 0; i < std::min<std::size_t>(3, cells.size()); ++i) {
        auto* obstacle = static_cast<Ingredient*>(Pool::Instance()->GetObject("obstacle"));
        if (!obstacle)
            return;
        obstacle->Setup(rock, false);
        cells[i]->SetIngredient(obstacle, AnimationType::NONE, true, "");
        TransformUtils::Reset(obstacle->GetObject().Rect());
    }
}

template <typename Keep> Grid::CellList Grid::Collect(Keep keep) const
{
    CellList cells;
    // The list runs column by column, top index first within each; callers that need chance
    // shuffle it themselves.
    for (int x = 0; x < m_width; ++x)
        for (int y = 0; y < m_height; ++y)
            if (GridCell* cell = Cell(x, y); cell && keep(*cell))
                cells.push_back(cell);
    return cells;
}

// A line off the board gives an empty list, since each lookup returns null.
template <typename Keep> Grid::CellList Grid::CollectLine(int line, Keep keep) const
{
    CellList cells;
    for (int x = 0; x < m_width; ++x)
        if (GridCell* cell = Cell(x, line); cell && keep(*cell))
            cells.push_back(cell);
    return cells;
}

template <typename Keep> Grid::CellList Grid::CollectColumn(int column, Keep keep) const
{
    CellList cells;
    for (int y = 0; y < m_height; ++y)
        if (GridCell* cell = Cell(column, y); cell && keep(*cell))
            cells.push_back(cell);
    return cells;
}

Grid::CellList Grid::GetEmptyCells() const
{
    return Collect([](const GridCell& cell) { return cell.IsEmpty(); });
}

Grid::CellList Grid::GetEmptyCellsLine(int line) const
{
    return CollectLine(line, [](const GridCell& cell) { return cell.IsEmpty(); });
}

Grid::CellList Grid::GetEmptyCellsColumn(int column) const
{
    return CollectColumn(column, [](const GridCell& cell) { return cell.IsEmpty(); });
}

Grid::CellList Grid::GetIngredientCells() const
{
    return Collect(HoldsIngredient);
}

Grid::CellList Grid::GetIngredientCellsLine(int line) const
{
    return CollectLine(line, HoldsIngredient);
}

Grid::CellList Grid::GetIngredientCellsColumn(int column) const
{
    return CollectColumn(column, HoldsIngredient);
}

Grid::IngredientList Grid::GetCurrentIngredients() const
{
    IngredientList ingredients;
    // Only cells that hold an ingredient are visited, so the ingredient can be used without a
    // test. Duplicates are dropped by id, in board order.
    for (const GridCell* cell : GetIngredientCells()) {
        const auto& data = cell->GetIngredient()->Data();
        const bool listed = std::any_of(ingredients.begin(), ingredients.end(),
                                        [&](const auto& known) { return known->Id == data->Id; });
        if (!listed)
            ingredients.push_back(data);
    }
    return ingredients;
}

std::optional<Grid::CellList> Grid::GetMatchingShape(const Shape& shape, GridCell& gridCell) const
{
    const Ingredient* onBoard = gridCell.GetIngredient();
    if (!onBoard)
        return std::nullopt;
    // The anchor is the first cell of the shape, column by column, that shows the same ingredient
    // as the given cell. The shape is then laid on the board with the anchor on that cell.
    const ShapeCell* anchor = nullptr;
    for (const auto& column : shape.Cells())
        for (const ShapeCell* cell : column)
            if (!anchor && cell && cell->GetIngredient() && cell->GetIngredient()->Data() == onBoard->Data())
                anchor = cell;
    if (!anchor)
        return std::nullopt;

    CellList matched{&gridCell};
    for (const auto& column : shape.Cells())
        for (const ShapeCell* cell : column) {
            // Gaps in the shape ask nothing of the board, whatever lies under them.
            if (!cell || cell == anchor)
                continue;
            // The offset from the anchor is carried over to the board: with the anchor at (0, 1)
            // on board cell (2, 3), a shape cell at (1, 1) lands on (3, 3).
            const glm::ivec2 target = gridCell.Coord() + (cell->Coord() - anchor->Coord());
            GridCell* there = Cell(target.x, target.y);
            // A single cell off the board, empty or holding something else ends the match, so a
            // returned list covers the whole shape.
            if (!there || there->IsEmpty() || !cell->GetIngredient() ||
                there->GetIngredient()->Data() != cell->GetIngredient()->Data())
                return std::nullopt;
            matched.push_back(there);
        }
    return matched;
}

bool Grid::CanClearIngredients() const
{
    for (int x = 0; x < m_width; ++x)
        for (int y = 0; y < m_height; ++y)
            if (const GridCell* cell = Cell(x, y); cell && HoldsIngredient(*cell))
                return true;
    return false;
}

engine::RoutineHandle Grid::ClearIngredients(engine::RectTransform& bin)
{
    // The bin is handed over as a weak reference to its object, and checked again for each cell.
    return StartRoutine(ClearIngredientsRoutine(&bin.GetObject()));
}

engine::Routine Grid::ClearIngredientsRoutine(engine::Weak<engine::Object> bin)
{
    for (int x = 0; x < m_width; ++x)
        for (int y = 0; y < m_height; ++y)
            if (GridCell* cell = Cell(x, y); cell && !cell->IsObstacle() && bin)
                cell->MoveIngredientTo(bin->Rect(), true);
    // All ingredients set off in the same frame and obstacles stay put; the sound follows 0.3 s
    // later.
    co_await engine::WaitSeconds{0.3f};
    PlaySound("sfx_bin");
}

void Grid::ClearObstacles()
{
    // The cells are listed before the first removal, so emptying one cannot disturb the search.
    for (GridCell* cell : Collect([](const GridCell& cell) { return cell.IsObstacle(); }))
        cell->RemoveIngredient(0);
}

void Grid::Shuffle()
{
    if (!m_canShuffle)
        return;
    // Cleared before the routine starts, so a second request during its opening delay does
    // nothing.
    m_canShuffle = false;
    StartRoutine(ShuffleRoutine());
}

engine::Routine Grid::ShuffleRoutine()
{
    if (ParticleManager* particles = ParticleManager::Instance())
        if (engine::ParticleSystem* whirlwind =
                particles->CreateParticle("whirlwind", GetObject(), {0, 0, 0}, true))
            // Over the middle of the board, not in a cell's place.
            whirlwind->GetObject().AddComponent<engine::LayoutElement>().SetIgnoreLayout(true);
    co_await engine::WaitSeconds{0.1f};
    // Listed after the delay, so pieces placed meanwhile take part. The condition accepts every
    // cell, so obstacles and empty places move as well.
    CellList first = Collect([](const GridCell&) { return true; });
    CellList second = first;
    ListUtils::Shuffle(first);
    ListUtils::Shuffle(second);
    // Two independent orders are paired up and each pair swapped, so a cell may take part more
    // than once and nothing is lost. Contents a, b, c in cells A, B, C with the pairs A-B, B-C and
    // C-A become b, a, c, then b, c, a, then a, c, b.
    for (std::size_t i = 0; i < first.size(); ++i) {
        if (first[i] == second[i])
            continue;
        // Both contents are read before either cell is written, or the first write would overwrite
        // what the second needs.
        Ingredient* a = first[i]->GetIngredient();
        Ingredient* b = second[i]->GetIngredient();
        first[i]->SetIngredient(b, AnimationType::JUMP, false, "");
        second[i]->SetIngredient(a, AnimationType::JUMP, false, "");
    }
    PlaySound("sfx_shuffle");
}

void Grid::SwapIngredients()
{
    CellList cells = GetIngredientCells();
    // With fewer than two ingredients nothing moves and no sound plays.
    if (cells.size() < 2)
        return;
    ListUtils::Shuffle(cells);
    // The first two of the shuffled list are always different cells, as each cell is listed once.
    // Obstacles are not in the list and keep their places.
    Ingredient* a = cells[0]->GetIngredient();
    Ingredient* b = cells[1]->GetIngredient();
    cells[0]->SetIngredient(b, AnimationType::JUMP, false, "");
    cells[1]->SetIngredient(a, AnimationType::JUMP, false, "");
    PlaySound("sfx_shuffle");
}

} // namespace morsel
