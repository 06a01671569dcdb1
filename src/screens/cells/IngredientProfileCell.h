#pragma once

#include "screens/cells/IngredientCell.h"

namespace engine {
class Object;
} // namespace engine

namespace morsel {

// An ingredient's or an obstacle's portrait: its picture on the colour of its type with the
// pattern of its rarity, a silhouette with the unknown text while not owned, its level badge
// from level 2, and a mark while it is new in the collection. A tap opens its details.
//
// Children: those of an ingredient cell, and "UnknownText".
class IngredientProfileCell : public IngredientCell
{
public:
    IngredientProfileCell() = default;
    IngredientProfileCell(const IngredientProfileCell& other) : IngredientCell(other) {}

    void OnCreate() override;
    void Refresh() override;
    void OnButton() override;

private:
    engine::Object* m_unknownText = nullptr;
};

} // namespace morsel
