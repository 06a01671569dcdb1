/*
 * Builds the shared form of an ingredient or obstacle from its file record, turning strings into
 * enum values and looking up its texts. Members initialize in the order the header declares them,
 * and Effect needs Type and EffectType set before it.
 */
#include "foundation/content/IngredientData.h"

#include "foundation/content/CommaList.h"
#include "foundation/content/FileRecords.h"
#include "foundation/content/Localize.h"
#include "play/IngredientEffect.h"

namespace morsel {

IngredientData::IngredientData(const IngredientJSON& json)
    : Id(json.id), Type(IngredientTypeUtils::GetType(json.type)),
      Name(Localize({"Ingredient.Name." + json.id, {}})), Unlocked(json.unlocked),
      Rarity(RarityUtils::GetRarity(json.rarity)),
      EffectType(IngredientEffectTypeUtils::GetEffect(CommaList::Trim(json.effect))),
      Effect(IngredientEffect::GetEffect(EffectType, json.id, Type, json.effectValue, json.effectIncrement)),
      EffectValue(json.effectValue), EffectIncrement(json.effectIncrement),
      IsObstacle(EffectType == IngredientEffectType::OBSTACLE ||
                 EffectType == IngredientEffectType::OBSTACLE_INFINITE)
{
    // Set in the body because Description is declared before EffectType and would otherwise read
    // it uninitialized.
    Description = IngredientEffectTypeUtils::GetDescription(EffectType);
}

} // namespace morsel
