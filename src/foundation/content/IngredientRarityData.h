#pragma once

#include "foundation/content/RarityUtils.h"

#include <memory>

namespace engine {
class Texture;
}

namespace morsel {

// The backdrop texture of a rarity, set with the scene.
struct IngredientRarityData
{
    morsel::Rarity Rarity = morsel::Rarity::COMMON;
    std::shared_ptr<engine::Texture> Texture;
};

} // namespace morsel
