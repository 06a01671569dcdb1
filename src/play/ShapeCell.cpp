/*
 * Keeps track of which board cell lies under one cell of a dragged piece, decides whether the
 * carried ingredient may drop there, and hands it over. While dragging, each update refreshes one
 * weak reference to the cell below; the lighting, the drop rule and the hand-over all read that
 * reference. Ending the drag clears it, so a drop has to be carried out before SetDragging(false).
 */
#include "play/ShapeCell.h"

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/RayTarget.h"
#include "engine/ui/RayTargets.h"
#include "foundation/content/IngredientData.h"
#include "foundation/utils/TransformUtils.h"
#include "play/GridCell.h"
#include "play/Ingredient.h"
#include "play/IngredientManager.h"

namespace morsel {

void ShapeCell::OnCreate()
{
    m_isDragging = false;
    m_backgroundImage = &GetObject().Get<engine::Image>("Background");
    m_outlineImage = &GetObject().Get<engine::Image>("Outline");
}

void ShapeCell::OnUpdate()
{
    if (m_isDragging)
        FindBelowCell();
}

void ShapeCell::OnDestroy()
{
    m_isDragging = false;
    ResetBelowCell();
}

void ShapeCell::SetDragging(bool isDragging)
{
    m_isDragging = isDragging;
    if (!isDragging)
        ResetBelowCell();
}

void ShapeCell::SetIngredient(Ingredient* ingredient)
{
    m_ingredient = ingredient;
    // A null ingredient empties the cell but leaves the background in the last ingredient's
    // colour.
    if (!ingredient)
        return;
    ingredient->GetObject().SetParent(&GetObject(), false);
    TransformUtils::Reset(ingredient->GetObject().Rect());
    ingredient->RefreshRectTransform();
    m_backgroundImage->SetColor(
        IngredientManager::Instance()->GetColorForIngredientType(ingredient->Data()->Type));
}

void ShapeCell::SetCrystalBallMode(bool crystalBallMode)
{
    m_outlineImage->GetObject().SetActive(!crystalBallMode);
    if (Ingredient* ingredient = m_ingredient.Get())
        ingredient->GetObject().SetActive(!crystalBallMode);
}

void ShapeCell::ResetBelowCell()
{
    if (GridCell* below = m_belowCell.Get())
        below->SetHighlighted(false, false);
    m_belowCell.Reset();
}

// The board cell under the cell's centre, on the ray layer of the board only. Lighting it is left
// to the piece, which knows whether all of its cells have one.
void ShapeCell::FindBelowCell()
{
    const glm::vec3 centre = GetObject().Rect().Position();
    const engine::RayTarget* hit = engine::RayTargets::Current().Topmost("Grid", {centre.x, centre.y});
    if (!hit) {
        ResetBelowCell();
        return;
    }
    GridCell* cell = hit->GetObject().GetComponent<GridCell>();
    // Staying over the same board cell ends here, so its highlight is not reset and worked out
    // again every frame.
    if (!cell || cell == m_belowCell.Get())
        return;
    // The old cell is put to rest first, because ResetBelowCell works on the reference that is
    // about to be overwritten.
    ResetBelowCell();
    m_belowCell = cell;
}

// The answer is taken when the cell becomes the one below and kept while it stays there.
void ShapeCell::LightBelowCell(bool lit)
{
    GridCell* below = m_belowCell.Get();
    if (!below || below->IsHighlighted() == lit)
        return;
    below->SetHighlighted(lit, lit && CanTransferIngredient());
}

bool ShapeCell::CanTransferIngredient() const
{
    const GridCell* below = m_belowCell.Get();
    return below && CanDropOn(m_ingredient.Get(), *below);
}

bool ShapeCell::CanDropOn(const Ingredient* carried, const GridCell& below)
{
    // The empty case has to come first, since the later tests read the ingredient lying there. A
    // carried ingredient that only replaces its own type passes over that type, and over another
    // type only if the one there is replaceable.
    if (below.IsEmpty())
        return true;
    if (carried && carried->CanReplaceAny())
        return true;
    const Ingredient* there = below.GetIngredient();
    if (there->IsReplaceable())
        return true;
    return carried && carried->CanReplaceSameType() && carried->Data()->Type == there->Data()->Type;
}

void ShapeCell::PutIngredientOnGrid()
{
    GridCell* below = m_belowCell.Get();
    if (!below)
        return;
    // The drop rule is not tested here, so the caller must have asked CanTransferIngredient
    // before. This cell's reference is cleared last because the hand-over still reads it.
    below->RemoveIngredient(0);
    below->SetIngredient(m_ingredient.Get(), AnimationType::MOVE, true, "");
    m_ingredient.Reset();
}

} // namespace morsel
