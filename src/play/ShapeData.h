#pragma once

#include "engine/core/Weak.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace morsel {

class Shape;
struct IngredientData;

// What a piece was made of: its template, the records of its cells (the piece's own list) and
// its rotation in degrees. The crystal ball keeps one for its preview.
struct ShapeData
{
    engine::Weak<Shape> ShapePrefab;
    std::shared_ptr<const std::vector<std::shared_ptr<const IngredientData>>> Ingredients;
    std::int32_t Rotation = 0;
};

} // namespace morsel
