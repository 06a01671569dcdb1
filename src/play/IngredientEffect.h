#pragma once

#include "engine/core/Event.h"
#include "foundation/content/IngredientEffectTypeUtils.h"
#include "foundation/content/IngredientTypeUtils.h"

#include <memory>
#include <string>
#include <string_view>

namespace morsel {

class Client;

// What an ingredient does for the client it feeds. One object per ingredient of the
// catalog, shared by every piece of it; it keeps no state between applications.
class IngredientEffect
{
public:
    IngredientEffect(IngredientEffectType type, std::string ingredientId, IngredientType ingredientType,
                     float value, float increment);
    virtual ~IngredientEffect() = default;
    IngredientEffect(const IngredientEffect&) = delete;
    IngredientEffect& operator=(const IngredientEffect&) = delete;

    // A new effect of the kind's class for the kinds that act on clients (the drop bonuses
    // to removing obstacles); none for the others, which the board reads from the type.
    static std::shared_ptr<IngredientEffect> GetEffect(IngredientEffectType type, std::string ingredientId,
                                                       IngredientType ingredientType, float value,
                                                       float increment);

    // Raised when an effect has fired: the ingredient's id, its type and the effect's short text.
    static inline engine::Event<std::string, IngredientType, std::string> OnEffectApplied;

    // Acts on the client being fed, before its satiety grows and before it drops anything.
    virtual void Apply(Client& client);

    IngredientEffectType Type() const { return m_type; }
    const std::string& IngredientId() const { return m_ingredientId; }
    IngredientType GetIngredientType() const { return m_ingredientType; }
    // Strength at ingredient level 1, and what each level above adds.
    float Value() const { return m_value; }
    float Increment() const { return m_increment; }

protected:
    // The strength at the player's present level of the ingredient, read anew each time.
    float Strength() const;
    // The chance roll: a draw in [0, 1] times 100 at most the strength, a percentage.
    static bool Roll(float strength);
    // Tells the in-level screen that this effect fired.
    void RaiseApplied() const;

private:
    IngredientEffectType m_type;
    std::string m_ingredientId;
    IngredientType m_ingredientType;
    float m_value;
    float m_increment;
};

} // namespace morsel
