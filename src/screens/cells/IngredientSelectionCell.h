#pragma once

#include "foundation/utils/Poolable.h"
#include "screens/cells/IngredientPortrait.h"

#include <memory>

namespace engine {
class Object;
} // namespace engine

namespace morsel {

struct IngredientData;

// An owned ingredient on the equipped menu's selection page, highlighted while equipped. A
// tap opens its details, which offer to equip it.
//
// Children: those of an ingredient portrait, and "Highlight"; the cell's own button calls
// OnButton.
class IngredientSelectionCell : public Poolable
{
public:
    static constexpr const char* c_poolId = "ingredient_selection_cell";

    IngredientSelectionCell() : Poolable(c_poolId) {}
    IngredientSelectionCell(const IngredientSelectionCell& other) : Poolable(other) {}

    const std::shared_ptr<const IngredientData>& Ingredient() const { return m_ingredient; }

    void OnCreate() override;
    void Setup(std::shared_ptr<const IngredientData> ingredient);
    void Refresh();
    void OnButton();

private:
    std::shared_ptr<const IngredientData> m_ingredient;
    IngredientPortrait m_portrait;
    engine::Object* m_selectionHighlight = nullptr;
};

} // namespace morsel
