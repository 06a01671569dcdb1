#pragma once

#include "screens/cells/IngredientCell.h"

namespace engine {
class Object;
} // namespace engine

namespace morsel {

// An owned ingredient on the equipped menu's selection page, highlighted while equipped, with a
// mark while it is new in the menu. A tap opens its details, which offer to equip it.
//
// Children: those of an ingredient cell, and "Highlight".
class IngredientSelectionCell : public IngredientCell
{
public:
    static constexpr const char* c_poolId = "ingredient_selection_cell";

    IngredientSelectionCell() : IngredientCell(c_poolId) {}
    IngredientSelectionCell(const IngredientSelectionCell& other) : IngredientCell(other) {}

    void OnCreate() override;
    void Refresh() override;
    void OnButton() override;

private:
    engine::Object* m_selectionHighlight = nullptr;
};

} // namespace morsel
