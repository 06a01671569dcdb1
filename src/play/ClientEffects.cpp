#include "play/ClientEffects.h"

namespace morsel {

engine::Routine ClientEffectObstacle::Apply(engine::Weak<Client> client)
{
    co_await ClientEffect::Apply(client);
}

engine::Routine ClientEffectObstacleLine::Apply(engine::Weak<Client> client)
{
    co_await ClientEffect::Apply(client);
}

engine::Routine ClientEffectObstacleColumn::Apply(engine::Weak<Client> client)
{
    co_await ClientEffect::Apply(client);
}

engine::Routine ClientEffectObstacleAllButOne::Apply(engine::Weak<Client> client)
{
    co_await ClientEffect::Apply(client);
}

engine::Routine ClientEffectDestroyIngredient::Apply(engine::Weak<Client> client)
{
    co_await ClientEffect::Apply(client);
}

engine::Routine ClientEffectDestroyIngredientsLine::Apply(engine::Weak<Client> client)
{
    co_await ClientEffect::Apply(client);
}

engine::Routine ClientEffectDestroyIngredientsColumn::Apply(engine::Weak<Client> client)
{
    co_await ClientEffect::Apply(client);
}

engine::Routine ClientEffectDestroyShape::Apply(engine::Weak<Client> client)
{
    co_await ClientEffect::Apply(client);
}

engine::Routine ClientEffectUseTurn::Apply(engine::Weak<Client> client)
{
    co_await ClientEffect::Apply(client);
}

engine::Routine ClientEffectCallFriend::Apply(engine::Weak<Client> client)
{
    co_await ClientEffect::Apply(client);
}

engine::Routine ClientEffectReduceCooldownAll::Apply(engine::Weak<Client> client)
{
    co_await ClientEffect::Apply(client);
}

engine::Routine ClientEffectRunAway::Apply(engine::Weak<Client> client)
{
    co_await ClientEffect::Apply(client);
}

engine::Routine ClientEffectShuffleGrid::Apply(engine::Weak<Client> client)
{
    co_await ClientEffect::Apply(client);
}

engine::Routine ClientEffectSwapIngredients::Apply(engine::Weak<Client> client)
{
    co_await ClientEffect::Apply(client);
}

} // namespace morsel
