/*
 * Fills a grid with pooled profile cells for one ingredient type and keeps pointers to them, so
 * that Refresh can update each one without building the grid again.
 */
#include "screens/cells/IngredientsGrid.h"

#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "foundation/utils/Pool.h"
#include "foundation/utils/TransformUtils.h"
#include "play/IngredientManager.h"
#include "screens/cells/IngredientProfileCell.h"

namespace morsel {

void IngredientsGrid::OnCreate()
{
    m_grid = &GetObject().Require<engine::GridLayoutGroup>();
}

void IngredientsGrid::Setup(IngredientType type, const engine::VerticalLayoutGroup& parent)
{
    // At least one column, so the division below cannot be by zero.
    const int columns = std::max(1, m_grid->ConstraintCount());
    const engine::Padding& padding = parent.GetPadding();
    // Width left after padding and gaps, shared by the columns: 1000 wide with 20 padding on each
    // side, 4 columns and spacing 10 gives (1000 - 40 - 30) / 4 = 232.5. The width is read only
    // here, so a later resize does not reach the cells.
    const float side = (parent.Rect().Size().x - padding.left - padding.right -
                        m_grid->Spacing().x * static_cast<float>(columns - 1)) /
                       static_cast<float>(columns);
    m_grid->SetCellSize({side, side});
    for (const auto& ingredient : IngredientManager::Instance()->GetIngredientsForType(type, false)) {
        auto* cell =
            dynamic_cast<IngredientProfileCell*>(Pool::Instance()->GetObject("collection_ingredient_cell"));
        if (!cell)
            continue;
        cell->GetObject().SetParent(&GetObject(), false);
        TransformUtils::Reset(cell->Rect());
        cell->Setup(ingredient);
        m_cells.push_back(cell);
    }
}

void IngredientsGrid::Refresh()
{
    for (IngredientProfileCell* cell : m_cells)
        cell->Refresh();
}

} // namespace morsel
