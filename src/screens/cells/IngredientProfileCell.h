#pragma once

#include "foundation/utils/Poolable.h"
#include "screens/cells/IngredientPortrait.h"

#include <memory>

namespace engine {
class Object;
} // namespace engine

namespace morsel {

struct IngredientData;

// An ingredient's or an obstacle's portrait: its picture on the colour of its type with the
// pattern of its rarity, a silhouette with the unknown text while not owned, its level badge
// from level 2, and a mark while it is new. A tap opens its details.
//
// Children: those of an ingredient portrait, and "UnknownText". The cell's own button, when it
// has one, calls OnButton.
class IngredientProfileCell : public Poolable
{
public:
    IngredientProfileCell() = default;
    IngredientProfileCell(const IngredientProfileCell& other) : Poolable(other) {}

    const std::shared_ptr<const IngredientData>& Ingredient() const { return m_ingredient; }

    void OnCreate() override;

    void Setup(std::shared_ptr<const IngredientData> ingredient);
    void Refresh();
    void OnButton();

private:
    std::shared_ptr<const IngredientData> m_ingredient;
    IngredientPortrait m_portrait;
    engine::Object* m_unknownText = nullptr;
};

} // namespace morsel
