#pragma once

#include "play/IngredientEffect.h"

namespace morsel {

// The effects that act on clients. The strength of each is its value at the player's level of
// the ingredient; "by chance" is the roll against that strength, and a fired effect that rolled
// is announced.

// Raises the client's card drop chance by the strength, in percentage points, replacing an earlier bonus.
class IngredientEffectCardDrop final : public IngredientEffect
{
public:
    using IngredientEffect::IngredientEffect;
    void Apply(Client& client) override;
};

// Raises the client's diamond drop chance by the strength, in percentage points, replacing an earlier bonus.
class IngredientEffectDiamondDrop final : public IngredientEffect
{
public:
    using IngredientEffect::IngredientEffect;
    void Apply(Client& client) override;
};

// Raises the client's coin drop by the strength, a percentage of the draw, replacing an earlier bonus.
class IngredientEffectCoinDrop final : public IngredientEffect
{
public:
    using IngredientEffect::IngredientEffect;
    void Apply(Client& client) override;
};

// By chance, one more turn before the client attacks.
class IngredientEffectIncreaseCooldown final : public IngredientEffect
{
public:
    using IngredientEffect::IngredientEffect;
    void Apply(Client& client) override;
};

// By chance, one more turn before every client at the table attacks.
class IngredientEffectIncreaseCooldownAll final : public IngredientEffect
{
public:
    using IngredientEffect::IngredientEffect;
    void Apply(Client& client) override;
};

// By chance, the client's countdown starts again.
class IngredientEffectResetCooldown final : public IngredientEffect
{
public:
    using IngredientEffect::IngredientEffect;
    void Apply(Client& client) override;
};

// By chance, the countdown of every client at the table starts again.
class IngredientEffectResetCooldownAll final : public IngredientEffect
{
public:
    using IngredientEffect::IngredientEffect;
    void Apply(Client& client) override;
};

// By chance, the feeding satisfies the client at once; never a boss.
class IngredientEffectSatisfyClient final : public IngredientEffect
{
public:
    using IngredientEffect::IngredientEffect;
    void Apply(Client& client) override;
};

// By chance, the request of a random client is completed too; never on a boss.
class IngredientEffectExtraRequestCompletion final : public IngredientEffect
{
public:
    using IngredientEffect::IngredientEffect;
    void Apply(Client& client) override;
};

// By chance, every other client at the table gets a new request.
class IngredientEffectChangeRequestAll final : public IngredientEffect
{
public:
    using IngredientEffect::IngredientEffect;
    void Apply(Client& client) override;
};

// By chance, one turn more.
class IngredientEffectFreeTurn final : public IngredientEffect
{
public:
    using IngredientEffect::IngredientEffect;
    void Apply(Client& client) override;
};

// Adds the strength to the client's satiety.
class IngredientEffectReduceHunger final : public IngredientEffect
{
public:
    using IngredientEffect::IngredientEffect;
    void Apply(Client& client) override;
};

// By chance, every obstacle leaves the grid.
class IngredientEffectRemoveObstacles final : public IngredientEffect
{
public:
    using IngredientEffect::IngredientEffect;
    void Apply(Client& client) override;
};

} // namespace morsel
