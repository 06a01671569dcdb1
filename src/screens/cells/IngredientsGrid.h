#pragma once

#include "foundation/content/IngredientTypeUtils.h"
#include "foundation/utils/Poolable.h"

#include <vector>

namespace engine {
class GridLayoutGroup;
class VerticalLayoutGroup;
} // namespace engine

namespace morsel {

class IngredientProfileCell;

// The square cells of every catalog ingredient of one type, owned or not, in the collection.
//
// Children: none; a grid layout on its own object.
class IngredientsGrid : public Poolable
{
public:
    static constexpr const char* c_poolId = "ingredients_grid";

    IngredientsGrid() : Poolable(c_poolId) {}
    IngredientsGrid(const IngredientsGrid& other) : Poolable(other) {}

    void OnCreate() override;
    // Fills the grid, its cells sized to the width of the list it stands in.
    void Setup(IngredientType type, const engine::VerticalLayoutGroup& parent);
    void Refresh();

private:
    engine::GridLayoutGroup* m_grid = nullptr;
    std::vector<IngredientProfileCell*> m_cells;
};

} // namespace morsel
