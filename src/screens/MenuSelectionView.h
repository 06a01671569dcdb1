#pragma once

#include "engine/core/Component.h"
#include "foundation/content/IngredientTypeUtils.h"

#include <memory>
#include <vector>

namespace engine {
class GridLayoutGroup;
class Image;
class Label;
} // namespace engine

namespace morsel {

struct IngredientData;
class IngredientSelectionCell;
class MenuCell;

// The equipped menu's second page: every owned ingredient of one type, most experienced
// first, the equipped one highlighted and shown at the top.
//
// Children: "IngredientIcon" (an image), "Title" (a label), "MenuCell" (a menu row), and
// "Scroll View/Viewport/Content" (a grid layout).
class MenuSelectionView final : public engine::Component
{
public:
    MenuSelectionView() = default;
    MenuSelectionView(const MenuSelectionView& other) : Component(other) {}

    void OnCreate() override;
    void Setup(IngredientType type);
    // Gives every cell back to the pool.
    void Clear();
    // After an ingredient was equipped.
    void RefreshSelection(const std::shared_ptr<const IngredientData>& ingredient);

    const std::vector<IngredientSelectionCell*>& Cells() const { return m_cells; }

private:
    engine::Image* m_ingredientIcon = nullptr;
    engine::Label* m_titleText = nullptr;
    engine::GridLayoutGroup* m_grid = nullptr;
    MenuCell* m_menuCell = nullptr;
    std::vector<IngredientSelectionCell*> m_cells;
};

} // namespace morsel
