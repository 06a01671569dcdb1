#pragma once

#include "foundation/content/IngredientTypeUtils.h"

#include <glm/glm.hpp>
#include <memory>

namespace engine {
struct Sprite;
}

namespace morsel {

// The picture and colour of an ingredient type, set with the scene.
struct IngredientTypeData
{
    IngredientType Type = IngredientType::NONE;
    std::shared_ptr<engine::Sprite> Sprite;
    glm::vec4 Color{1, 1, 1, 1};
};

} // namespace morsel
