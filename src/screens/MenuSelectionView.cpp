/*
 * Fills a grid with pooled cells for the owned ingredients of one type, and a separate row with
 * the equipped one. Setup rebuilds the page for a type, while RefreshSelection updates the
 * existing cells after a change of equipment. Cells on show are tracked in m_cells, which Clear
 * empties as it returns them to the pool.
 */
#include "screens/MenuSelectionView.h"

#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/content/IngredientData.h"
#include "foundation/utils/Pool.h"
#include "foundation/utils/TransformUtils.h"
#include "play/IngredientManager.h"
#include "progress/PlayerCollection.h"
#include "progress/PlayerMenu.h"
#include "screens/Feedback.h"
#include "screens/cells/IngredientSelectionCell.h"
#include "screens/cells/MenuCell.h"

#include <algorithm>

namespace morsel {

void MenuSelectionView::OnCreate()
{
    engine::Object& object = GetObject();
    m_ingredientIcon = &object.Get<engine::Image>("IngredientIcon");
    m_titleText = &object.Get<engine::Label>("Title");
    m_grid = &object.Get<engine::GridLayoutGroup>("Scroll View/Viewport/Content");
    m_menuCell = &object.Get<MenuCell>("MenuCell");
}

void MenuSelectionView::Clear()
{
    for (IngredientSelectionCell* cell : m_cells)
        Pool::Instance()->PoolObject(*cell);
    m_cells.clear();
}

void MenuSelectionView::Setup(IngredientType type)
{
    Clear();
    m_ingredientIcon->SetSprite(IngredientManager::Instance()->GetSpriteForIngredientType(type));
    m_titleText->SetText(IngredientTypeUtils::GetName(type));

    // At least one column is assumed, which keeps the division below from dividing by zero.
    const int columns = std::max(1, m_grid->ConstraintCount());
    const engine::Padding& padding = m_grid->GetPadding();
    // Shares the width left after padding and gaps among the columns. For a width of 620, padding
    // of 10 on each side, spacing of 20 and 4 columns, the side is (620 - 20 - 60) / 4 = 135.
    const float side = (m_grid->Rect().Size().x - padding.left - padding.right -
                        m_grid->Spacing().x * static_cast<float>(columns - 1)) /
                       static_cast<float>(columns);
    m_grid->SetCellSize({side, side});

    auto owned = IngredientManager::Instance()->GetIngredientsForType(type, true);
    const auto& collection = feedback::Player<PlayerCollection>();
    // Sorts by descending experience. The sort is not stable, so ingredients with equal experience
    // may come in any order.
    std::sort(owned.begin(), owned.end(), [&collection](const auto& left, const auto& right) {
        return collection.GetIngredientXp(left->Id) > collection.GetIngredientXp(right->Id);
    });
    for (const auto& ingredient : owned) {
        auto* cell = dynamic_cast<IngredientSelectionCell*>(
            Pool::Instance()->GetObject(IngredientSelectionCell::c_poolId));
        if (!cell)
            continue;
        cell->GetObject().SetParent(&m_grid->GetObject(), false);
        TransformUtils::Reset(cell->Rect());
        cell->Setup(ingredient);
        m_cells.push_back(cell);
    }
    m_menuCell->Setup(feedback::Player<PlayerMenu>().GetIngredient(type));
}

// Equipping does not call for a new sort or new cells, so the scroll content stays in place. The
// cells refresh themselves, while the row takes the ingredient passed in.
void MenuSelectionView::RefreshSelection(const std::shared_ptr<const IngredientData>& ingredient)
{
    for (IngredientSelectionCell* cell : m_cells)
        cell->Refresh();
    m_menuCell->Setup(ingredient);
}

} // namespace morsel
