#pragma once

#include "play/ClientEffect.h"

#include <string>

namespace morsel {

// The attacks, each holding what its name and parameter set. A run is the common frame: the
// one-frame pause of the base, then the targets (an attack with nothing to act on ends there,
// silently), then the action, which launches everything in the same frame, then the final
// wait: 0.5 s, 0.7 s for the tray, one frame for running away.

// Throws up to Count() obstacles onto random empty cells.
class ClientEffectObstacle final : public ClientEffect
{
public:
    ClientEffectObstacle(std::string obstacleId, int count)
        : m_obstacleId(std::move(obstacleId)), m_count(count)
    {
    }

    const std::string& ObstacleId() const { return m_obstacleId; }
    int Count() const { return m_count; }

    engine::Routine Apply(engine::Weak<Client> client) override;

private:
    std::string m_obstacleId;
    int m_count;
};

// Fills the empty cells of the row of a random empty cell with obstacles.
class ClientEffectObstacleLine final : public ClientEffect
{
public:
    explicit ClientEffectObstacleLine(std::string obstacleId) : m_obstacleId(std::move(obstacleId)) {}

    const std::string& ObstacleId() const { return m_obstacleId; }

    engine::Routine Apply(engine::Weak<Client> client) override;

private:
    std::string m_obstacleId;
};

// Fills the empty cells of the column of a random empty cell with obstacles.
class ClientEffectObstacleColumn final : public ClientEffect
{
public:
    explicit ClientEffectObstacleColumn(std::string obstacleId) : m_obstacleId(std::move(obstacleId)) {}

    const std::string& ObstacleId() const { return m_obstacleId; }

    engine::Routine Apply(engine::Weak<Client> client) override;

private:
    std::string m_obstacleId;
};

// Fills every empty cell but one random cell with obstacles.
class ClientEffectObstacleAllButOne final : public ClientEffect
{
public:
    explicit ClientEffectObstacleAllButOne(std::string obstacleId) : m_obstacleId(std::move(obstacleId)) {}

    const std::string& ObstacleId() const { return m_obstacleId; }

    engine::Routine Apply(engine::Weak<Client> client) override;

private:
    std::string m_obstacleId;
};

// Shoots up to Count() random ingredients of the grid, or all of them for -1; obstacles are never targets and
// shielded ingredients resist.
class ClientEffectDestroyIngredient final : public ClientEffect
{
public:
    explicit ClientEffectDestroyIngredient(int count) : m_count(count) {}

    int Count() const { return m_count; }

    engine::Routine Apply(engine::Weak<Client> client) override;

private:
    int m_count;
};

// Shoots every ingredient of the row of a random ingredient.
class ClientEffectDestroyIngredientsLine final : public ClientEffect
{
public:
    engine::Routine Apply(engine::Weak<Client> client) override;
};

// Shoots every ingredient of the column of a random ingredient.
class ClientEffectDestroyIngredientsColumn final : public ClientEffect
{
public:
    engine::Routine Apply(engine::Weak<Client> client) override;
};

// Shoots one random piece of the tray, or every piece for -1; the tray refills.
class ClientEffectDestroyShape final : public ClientEffect
{
public:
    explicit ClientEffectDestroyShape(int count) : m_count(count) {}

    int Count() const { return m_count; }

    engine::Routine Apply(engine::Weak<Client> client) override;

private:
    int m_count;
};

// Takes one turn while some are left.
class ClientEffectUseTurn final : public ClientEffect
{
public:
    engine::Routine Apply(engine::Weak<Client> client) override;
};

// Calls one more client to the table.
class ClientEffectCallFriend final : public ClientEffect
{
public:
    engine::Routine Apply(engine::Weak<Client> client) override;
};

// Hurries the other clients: their countdowns of 2 or more lose one.
class ClientEffectReduceCooldownAll final : public ClientEffect
{
public:
    engine::Routine Apply(engine::Weak<Client> client) override;
};

// The attacker leaves the table without being fed, and drops nothing; a boss never runs away.
class ClientEffectRunAway final : public ClientEffect
{
public:
    engine::Routine Apply(engine::Weak<Client> client) override;
};

// Shuffles the grid's contents, at most once a turn.
class ClientEffectShuffleGrid final : public ClientEffect
{
public:
    engine::Routine Apply(engine::Weak<Client> client) override;
};

// Swaps the ingredients of two random cells.
class ClientEffectSwapIngredients final : public ClientEffect
{
public:
    engine::Routine Apply(engine::Weak<Client> client) override;
};

} // namespace morsel
