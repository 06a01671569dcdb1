#pragma once

#include "foundation/content/IngredientEffectTypeUtils.h"
#include "foundation/content/IngredientTypeUtils.h"
#include "foundation/content/RarityUtils.h"

#include <memory>
#include <string>

namespace morsel {

class IngredientEffect;
struct IngredientJSON;

// An ingredient or an obstacle, built once when its catalog is read and shared.
struct IngredientData
{
    explicit IngredientData(const IngredientJSON& json);

    std::string Id;
    IngredientType Type = IngredientType::NONE;
    std::string Name;
    // The text of the effect type, with {0} for the effect's value.
    std::string Description;
    bool Unlocked = false;
    morsel::Rarity Rarity = morsel::Rarity::COMMON;
    IngredientEffectType EffectType = IngredientEffectType::NONE;
    // What the ingredient does to a client it feeds; none for the placement rules, the
    // shield, the obstacles and no effect, which the board reads from EffectType.
    std::shared_ptr<IngredientEffect> Effect;
    float EffectValue = 0;
    float EffectIncrement = 0;
    bool IsObstacle = false;
};

} // namespace morsel
