#pragma once

#include "engine/core/Component.h"

#include <vector>

namespace morsel {

class MenuCell;
class Separator;

// The equipped menu's first page: one row per ingredient type that has an equipped
// ingredient, with a separator before each row but the first shown.
//
// Children: "Content", holding the rows (menu cells, one per type) and one separator fewer.
class MenuRecapView final : public engine::Component
{
public:
    MenuRecapView() = default;
    MenuRecapView(const MenuRecapView& other) : Component(other) {}

    void OnCreate() override;
    void Setup();

private:
    std::vector<MenuCell*> m_cells;
    std::vector<Separator*> m_separators;
};

} // namespace morsel
