#include "play/IngredientEffects.h"

namespace morsel {

void IngredientEffectCardDrop::Apply(Client& client)
{
    IngredientEffect::Apply(client);
}

void IngredientEffectDiamondDrop::Apply(Client& client)
{
    IngredientEffect::Apply(client);
}

void IngredientEffectCoinDrop::Apply(Client& client)
{
    IngredientEffect::Apply(client);
}

void IngredientEffectIncreaseCooldown::Apply(Client& client)
{
    IngredientEffect::Apply(client);
}

void IngredientEffectIncreaseCooldownAll::Apply(Client& client)
{
    IngredientEffect::Apply(client);
}

void IngredientEffectResetCooldown::Apply(Client& client)
{
    IngredientEffect::Apply(client);
}

void IngredientEffectResetCooldownAll::Apply(Client& client)
{
    IngredientEffect::Apply(client);
}

void IngredientEffectSatisfyClient::Apply(Client& client)
{
    IngredientEffect::Apply(client);
}

void IngredientEffectExtraRequestCompletion::Apply(Client& client)
{
    IngredientEffect::Apply(client);
}

void IngredientEffectChangeRequestAll::Apply(Client& client)
{
    IngredientEffect::Apply(client);
}

void IngredientEffectFreeTurn::Apply(Client& client)
{
    IngredientEffect::Apply(client);
}

void IngredientEffectReduceHunger::Apply(Client& client)
{
    IngredientEffect::Apply(client);
}

void IngredientEffectRemoveObstacles::Apply(Client& client)
{
    IngredientEffect::Apply(client);
}

} // namespace morsel
