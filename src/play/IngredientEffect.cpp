/*
 * Builds the effect object for an ingredient and gives the effect classes their shared tools.
 * GetEffect picks the class from the effect type; its Apply then usually reads Strength, passes it
 * to Roll as a percentage and, if the roll succeeds, acts and calls RaiseApplied. The objects hold
 * only their catalog values, so one can serve many clients in turn.
 */
#include "play/IngredientEffect.h"

#include "engine/core/Random.h"
#include "play/IngredientEffects.h"
#include "play/IngredientManager.h"

#include <type_traits>

namespace morsel {

IngredientEffect::IngredientEffect(IngredientEffectType type, std::string ingredientId,
                                   IngredientType ingredientType, float value, float increment)
    : m_type(type), m_ingredientId(std::move(ingredientId)), m_ingredientType(ingredientType), m_value(value),
      m_increment(increment)
{
}

// Returns null for a type without a class here, so the caller must check before applying.
std::shared_ptr<IngredientEffect> IngredientEffect::GetEffect(IngredientEffectType type,
                                                              std::string ingredientId,
                                                              IngredientType ingredientType, float value,
                                                              float increment)
{
    using enum IngredientEffectType;
    // The argument is an empty tag whose type names the class to build. The id is moved out of the
    // parameter, which is sound because one call runs a single case and so calls this at most
    // once.
    const auto make = [&](auto kind) -> std::shared_ptr<IngredientEffect> {
        using Kind = typename decltype(kind)::type;
        return std::make_shared<Kind>(type, std::move(ingredientId), ingredientType, value, increment);
    };
    switch (type) {
    case INCREASE_CARD_DROP:
        return make(std::type_identity<IngredientEffectCardDrop>{});
    case INCREASE_DIAMOND_DROP:
        return make(std::type_identity<IngredientEffectDiamondDrop>{});
    case INCREASE_COIN_DROP:
        return make(std::type_identity<IngredientEffectCoinDrop>{});
    case INCREASE_COOLDOWN:
        return make(std::type_identity<IngredientEffectIncreaseCooldown>{});
    case INCREASE_COOLDOWN_ALL:
        return make(std::type_identity<IngredientEffectIncreaseCooldownAll>{});
    case RESET_COOLDOWN:
        return make(std::type_identity<IngredientEffectResetCooldown>{});
    case RESET_COOLDOWN_ALL:
        return make(std::type_identity<IngredientEffectResetCooldownAll>{});
    case SATISFY_CLIENT:
        return make(std::type_identity<IngredientEffectSatisfyClient>{});
    case EXTRA_REQUEST_COMPLETION:
        return make(std::type_identity<IngredientEffectExtraRequestCompletion>{});
    case CHANGE_REQUEST_ALL:
        return make(std::type_identity<IngredientEffectChangeRequestAll>{});
    case FREE_TURN:
        return make(std::type_identity<IngredientEffectFreeTurn>{});
    case REDUCE_HUNGER:
        return make(std::type_identity<IngredientEffectReduceHunger>{});
    case REMOVE_OBSTACLES:
        return make(std::type_identity<IngredientEffectRemoveObstacles>{});
    default:
        return nullptr;
    }
}

void IngredientEffect::Apply(Client& /*client*/) {}

float IngredientEffect::Strength() const
{
    // Asked for at each application, so a level gained since the object was built counts at once.
    return IngredientManager::Instance()->GetIngredientEffectValue(m_ingredientId, m_value, m_increment);
}

bool IngredientEffect::Roll(float strength)
{
    // At strength 25 a draw of 0.2 gives 20 and fires, while 0.3 gives 30 and does not. A strength
    // of 100 or more fires on every draw. Each call uses up one random number.
    return engine::Random::Game().Value() * 100 <= strength;
}

void IngredientEffect::RaiseApplied() const
{
    // The event is static, one for all effects, so the arguments are what tells listeners which
    // ingredient fired.
    OnEffectApplied.Raise(m_ingredientId, m_ingredientType,
                          IngredientEffectTypeUtils::GetShortDescription(m_type));
}

} // namespace morsel
