#pragma once

#include "foundation/content/IngredientTypeUtils.h"
#include "foundation/utils/Poolable.h"

namespace engine {
class Image;
}

namespace morsel {

// The picture of an ingredient type, pooled under "ingredient_type_cell".
//
// Children: none; an image on its own object.
class IngredientTypeCell : public Poolable
{
public:
    static constexpr const char* c_poolId = "ingredient_type_cell";

    IngredientTypeCell() : Poolable(c_poolId) {}
    IngredientTypeCell(const IngredientTypeCell& other) : Poolable(other) {}

    void OnCreate() override;
    void Setup(IngredientType type);

private:
    engine::Image* m_image = nullptr;
};

} // namespace morsel
