#pragma once

#include "foundation/content/IngredientTypeUtils.h"
#include "foundation/utils/Poolable.h"

namespace engine {
class Image;
class Label;
} // namespace engine

namespace morsel {

// The heading of one ingredient type in the collection: its icon and name.
//
// Children: "Icon" (an image), "Text" (a label).
class IngredientsTitle : public Poolable
{
public:
    static constexpr const char* c_poolId = "ingredients_title";

    IngredientsTitle() : Poolable(c_poolId) {}
    IngredientsTitle(const IngredientsTitle& other) : Poolable(other) {}

    void OnCreate() override;
    void Setup(IngredientType type);

private:
    engine::Image* m_image = nullptr;
    engine::Label* m_text = nullptr;
};

} // namespace morsel
