#include "play/Shape.h"

#include "engine/core/Object.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/PointerEventData.h"
#include "foundation/content/IngredientData.h"
#include "foundation/presentation/HapticManager.h"
#include "foundation/presentation/SoundManager.h"
#include "foundation/presentation/UIManager.h"
#include "foundation/presentation/UIView.h"
#include "foundation/utils/ListUtils.h"
#include "foundation/utils/Pool.h"
#include "play/BottomContainer.h"
#include "play/Grid.h"
#include "play/GridCell.h"
#include "play/Ingredient.h"
#include "play/IngredientManager.h"
#include "play/LevelManager.h"
#include "play/ShapeCell.h"
#include "progress/PlayerData.h"
#include "progress/PlayerTutorial.h"

#include <algorithm>

namespace morsel {
namespace {

constexpr float kCrystalBallSpacing = 5;
constexpr float kReturnSeconds = 0.2f;
// The tutorial step that waits for a refused drop.
constexpr int kRefusedDropStep = 7;

// The slot of a cell at (c, r) of the template once the piece is turned counter-clockwise.
glm::ivec2 TurnedCoord(int rotation, int c, int r, int cols, int rows)
{
    switch (rotation) {
    case 90:
        return {rows - 1 - r, c};
    case 180:
        return {cols - 1 - c, rows - 1 - r};
    case 270:
        return {r, cols - 1 - c};
    default:
        return {c, r};
    }
}

void Haptic()
{
    if (HapticManager* haptics = HapticManager::Instance())
        haptics->HapticSelection();
}

} // namespace

void Shape::OnCreate()
{
    m_layout = &GetObject().Require<engine::GridLayoutGroup>();
    m_initialCellSize = m_layout->CellSize();
    m_initialGridSpacing = m_layout->Spacing().x;
}

// After every cell has found the board cell below it: a piece lights the cells it would land on,
// and nothing while any of its cells is off the board, where it cannot land.
void Shape::OnLateUpdate()
{
    if (!m_isDragging)
        return;
    bool overBoard = true;
    ForEachCell([&overBoard](const ShapeCell& cell) { overBoard = overBoard && cell.BelowCell(); });
    ForEachCell([overBoard](ShapeCell& cell) { cell.LightBelowCell(overBoard); });
}

engine::RectTransform& Shape::GetRectTransform() const
{
    return GetObject().Rect();
}

template <typename Visit> void Shape::ForEachCell(Visit visit) const
{
    for (const auto& column : m_cells)
        for (ShapeCell* cell : column)
            if (cell)
                visit(*cell);
}

void Shape::Setup(int rotation, bool interactable, bool isRequest, int ingredientCount,
                  const std::shared_ptr<const IngredientList>& ingredients)
{
    m_initialRotation = static_cast<float>(rotation);
    m_interactable = interactable;
    m_isDragging = false;
    m_ingredients->clear();

    const int cols = std::max(1, m_layout->ConstraintCount());
    const int count = static_cast<int>(GetObject().ChildCount());
    const int rows = (count + cols - 1) / cols;
    const bool turned = rotation == 90 || rotation == 270;
    const int width = turned ? rows : cols;
    const int height = turned ? cols : rows;
    m_cells.assign(static_cast<std::size_t>(width),
                   std::vector<ShapeCell*>(static_cast<std::size_t>(height), nullptr));

    const IngredientList choice = IngredientManager::Instance()->GetRandomIngredients(
        std::min(ingredientCount, m_maxIngredients), isRequest);
    std::size_t taken = 0;
    for (int index = 0; index < count; ++index) {
        const int c = index % cols;
        const int r = index / cols;
        ShapeCell* cell = GetObject().Child(static_cast<std::size_t>(index)).GetComponent<ShapeCell>();
        if (!cell)
            continue;
        cell->m_isDragging = false;
        cell->ResetBelowCell();
        const glm::ivec2 coord = TurnedCoord(rotation, c, r, cols, rows);
        cell->Setup(coord);
        m_cells[static_cast<std::size_t>(coord.x)][static_cast<std::size_t>(coord.y)] = cell;

        std::shared_ptr<const IngredientData> record;
        if (ingredients && taken < ingredients->size())
            record = (*ingredients)[taken++];
        else if (!choice.empty())
            record = ListUtils::Random(choice);
        if (!record)
            continue; // a supply with nothing at all leaves the cell bare
        auto* ingredient = static_cast<Ingredient*>(Pool::Instance()->GetObject("ingredient"));
        if (!ingredient)
            continue;
        ingredient->Setup(record, isRequest);
        m_ingredients->push_back(record);
        cell->SetIngredient(ingredient);
        // Icons stay upright on a turned piece.
        ingredient->GetObject().Rect().SetLocalEulerAngles({0, 0, -static_cast<float>(rotation)});
    }
}

void Shape::SetCrystalBallMode(bool crystalBallMode)
{
    m_interactable = !crystalBallMode;
    ForEachCell([crystalBallMode](ShapeCell& cell) { cell.SetCrystalBallMode(crystalBallMode); });
    const float spacing = crystalBallMode ? kCrystalBallSpacing : m_initialGridSpacing;
    m_layout->SetSpacing({spacing, spacing});
}

int Shape::GetIngredientCount() const
{
    int count = 0;
    ForEachCell([&count](const ShapeCell& cell) { count += cell.GetIngredient() ? 1 : 0; });
    return count;
}

void Shape::ReleaseIngredients()
{
    ForEachCell([](ShapeCell& cell) {
        if (Ingredient* ingredient = cell.GetIngredient()) {
            cell.m_ingredient.Reset();
            Pool::Instance()->PoolObject(*ingredient);
        }
    });
}

bool Shape::CanTransferIngredients() const
{
    for (const auto& column : m_cells)
        for (const ShapeCell* cell : column)
            if (cell && !cell->CanTransferIngredient())
                return false;
    return true;
}

bool Shape::FitsOnBoard(const Grid& grid) const
{
    const auto fitsAt = [&](int left, int bottom) {
        for (std::size_t x = 0; x < m_cells.size(); ++x)
            for (std::size_t y = 0; y < m_cells[x].size(); ++y) {
                const ShapeCell* cell = m_cells[x][y];
                if (!cell)
                    continue;
                const GridCell* below = grid.Cell(left + static_cast<int>(x), bottom + static_cast<int>(y));
                if (!below || !ShapeCell::CanDropOn(cell->GetIngredient(), *below))
                    return false;
            }
        return true;
    };
    for (int left = 0; left < grid.Width(); ++left)
        for (int bottom = 0; bottom < grid.Height(); ++bottom)
            if (fitsAt(left, bottom))
                return true;
    return false;
}

glm::vec2 Shape::GetAnchoredPosFromMouse(glm::vec2 mousePos) const
{
    const Grid* grid = Grid::Instance();
    if (!grid)
        return {0, 0};
    const engine::RectTransform& board = grid->GetRectTransform();
    const glm::vec3 local = board.InverseTransformPoint({mousePos.x, mousePos.y, 0});
    const engine::Rect bounds = board.LocalRect();
    return {local.x - bounds.x, local.y - bounds.y + HeightOnScreen() / 2};
}

// Read from the layout, not the rectangle: the rectangle takes the board's cell size only at the
// next layout pass, and the piece must ride above the finger from the frame it is picked up.
// The array is in the board's frame, so a turned piece counts its rows on screen too.
float Shape::HeightOnScreen() const
{
    const auto rows = static_cast<float>(m_cells.empty() ? 0 : m_cells.front().size());
    return rows > 0 ? rows * m_layout->CellSize().y + (rows - 1) * m_layout->Spacing().y : 0;
}

// The board's frame gives the place; the piece itself is held above the whole screen.
void Shape::FollowFinger(glm::vec2 screenPos)
{
    const engine::RectTransform& board = Grid::Instance()->GetRectTransform();
    const engine::Rect bounds = board.LocalRect();
    const glm::vec2 onBoard = GetAnchoredPosFromMouse(screenPos);
    GetObject().Rect().SetPosition(board.TransformPoint({bounds.x + onBoard.x, bounds.y + onBoard.y, 0}));
}

void Shape::OnBeginDrag(engine::PointerEventData& eventData)
{
    LevelManager* levels = LevelManager::Instance();
    if (!m_interactable || !levels || !levels->CanPlay() || levels->IsDragging())
        return;
    Grid* grid = Grid::Instance();
    if (!grid)
        return;
    m_isDragging = true;
    levels->SetIsDragging(true);

    m_initialCellSize = m_layout->CellSize();
    m_initialSpacing = m_layout->Spacing();
    m_initialParent = GetObject().Parent();
    // Drawn at the board's scale, cell over cell.
    m_layout->SetCellSize({grid->CellSize(), grid->CellSize()});
    m_layout->SetSpacing({grid->CellSpacing(), grid->CellSpacing()});

    // Held as the last child of the board's screen, so that it draws over everything on it,
    // clients included, at the board's scale.
    engine::Object* above = &grid->GetObject();
    if (const UIView* screen = grid->GetObject().GetComponentInParent<UIView>())
        above = &screen->GetObject();
    engine::RectTransform& rect = GetObject().Rect();
    engine::Tweens::Kill(GetObject());
    GetObject().SetParent(above, true);
    GetObject().SetAsLastSibling();
    rect.SetLocalPosition({0, 0, 0});
    rect.SetLocalEulerAngles({0, 0, m_initialRotation});
    rect.SetLocalScale(grid->GetRectTransform().LossyScale() / above->Rect().LossyScale());
    FollowFinger(eventData.position);

    ForEachCell([](ShapeCell& cell) { cell.m_isDragging = true; });
    Haptic();
}

void Shape::OnDrag(engine::PointerEventData& eventData)
{
    // A finger that took the piece while a turn was still ending lifts it once it may.
    if (!m_isDragging)
        OnBeginDrag(eventData);
    else
        FollowFinger(eventData.position);
}

void Shape::OnEndDrag(engine::PointerEventData& /*eventData*/)
{
    if (!m_isDragging)
        return;
    m_isDragging = false;
    LevelManager* levels = LevelManager::Instance();
    levels->SetIsDragging(false);
    if (CanTransferIngredients() && levels->CanPlay())
        PlaceAllOnGrid();
    else
        GoBack();
    Haptic();
}

void Shape::PlaceAllOnGrid()
{
    ForEachCell([](ShapeCell& cell) {
        cell.PutIngredientOnGrid();
        cell.SetDragging(false);
    });
    if (SoundManager* sounds = SoundManager::Instance())
        sounds->PlaySound("sfx_ingredient");
    if (BottomContainer* tray = BottomContainer::Instance())
        tray->DestroyShape(*this, false, nullptr);
    LevelManager::Instance()->UseTurn();
}

void Shape::GoBack()
{
    ForEachCell([](ShapeCell& cell) { cell.SetDragging(false); });
    m_layout->SetCellSize(m_initialCellSize);
    m_layout->SetSpacing(m_initialSpacing);
    engine::Object* slot = m_initialParent.Get();
    if (!slot)
        return;
    GetObject().SetParent(slot, true);
    engine::RectTransform& rect = GetObject().Rect();
    engine::Tweens::LocalMoveTo(rect, {0, 0, 0}, kReturnSeconds);
    engine::Tweens::RotateTo(rect, {0, 0, m_initialRotation}, kReturnSeconds).OnComplete([] {
        PlayerTutorial* tutorial = PlayerData::Part<PlayerTutorial>();
        if (tutorial && tutorial->CurrentPhase() == 0 && tutorial->CurrentStepIndex() == kRefusedDropStep &&
            tutorial->NextStep())
            UIManager::Instance()->OpenViewAdditive("tutorial");
    });
}

} // namespace morsel
