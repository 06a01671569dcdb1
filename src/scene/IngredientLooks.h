#pragma once

namespace engine {
class Scene;
}

namespace morsel {

class IngredientManager;

// Gives the ingredient catalog its looks: the mark and colour of each ingredient type (the
// colour tints board cells, pieces, trails and notices), the backdrop pattern of each
// rarity, tiled, and the colours of ingredient levels. The pictures come from the scene's
// interface atlas and the packed "Rarity" folder; a picture that is missing is left out.
void SetIngredientLooks(IngredientManager& ingredients, const engine::Scene& scene);

} // namespace morsel
