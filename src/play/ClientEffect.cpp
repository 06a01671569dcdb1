/*
 * Turns an attack's name and parameter into a shared attack object by way of one table of names
 * and factory functions. GetEffect searches the table in order and calls the matching row's
 * factory, so a new attack needs a row here. The base Apply supplies the pause that the attacks
 * await before acting.
 */
#include "play/ClientEffect.h"

#include "foundation/content/Localize.h"
#include "play/ClientEffects.h"

#include <functional>

namespace morsel {
namespace {

using Maker = std::function<std::shared_ptr<ClientEffect>(std::string_view parameter)>;

struct Attack
{
    std::string_view name;
    bool throwsObstacles; // needs an obstacle id as its parameter
    Maker make;
};

// The arguments are fixed when the table is built; the parameter given later is dropped.
template <typename T, typename... Args> Maker With(Args... args)
{
    return [args...](std::string_view) { return std::make_shared<T>(args...); };
}

template <typename T, typename... Args> Maker Throwing(Args... args)
{
    // The view is copied into a string, so the attack doesn't depend on the caller's text staying
    // alive.
    return
        [args...](std::string_view obstacle) { return std::make_shared<T>(std::string(obstacle), args...); };
}

const std::vector<Attack>& Attacks()
{
    // Built on the first call and kept. The numbers are how many cells to hit, and -1 stands for
    // all of them.
    static const std::vector<Attack> attacks{
        {"Obstacle", true, Throwing<ClientEffectObstacle>(1)},
        {"ObstacleRandom3", true, Throwing<ClientEffectObstacle>(3)},
        {"ObstacleRandom5", true, Throwing<ClientEffectObstacle>(5)},
        {"ObstacleLine", true, Throwing<ClientEffectObstacleLine>()},
        {"ObstacleColumn", true, Throwing<ClientEffectObstacleColumn>()},
        {"ObstacleAllButOne", true, Throwing<ClientEffectObstacleAllButOne>()},
        {"DestroyIngredient", false, With<ClientEffectDestroyIngredient>(1)},
        {"DestroyIngredients3", false, With<ClientEffectDestroyIngredient>(3)},
        {"DestroyIngredients5", false, With<ClientEffectDestroyIngredient>(5)},
        {"DestroyIngredientAll", false, With<ClientEffectDestroyIngredient>(-1)},
        {"DestroyIngredientsLine", false, With<ClientEffectDestroyIngredientsLine>()},
        {"DestroyIngredientsColumn", false, With<ClientEffectDestroyIngredientsColumn>()},
        {"DestroyShape", false, With<ClientEffectDestroyShape>(1)},
        {"DestroyShapeAll", false, With<ClientEffectDestroyShape>(-1)},
        {"UseTurn", false, With<ClientEffectUseTurn>()},
        {"CallFriend", false, With<ClientEffectCallFriend>()},
        {"ReduceCooldownAll", false, With<ClientEffectReduceCooldownAll>()},
        {"RunAway", false, With<ClientEffectRunAway>()},
        {"ShuffleGrid", false, With<ClientEffectShuffleGrid>()},
        {"SwapIngredients", false, With<ClientEffectSwapIngredients>()},
    };
    return attacks;
}

} // namespace

std::shared_ptr<ClientEffect> ClientEffect::GetEffect(std::string_view name, std::string_view parameter)
{
    for (const Attack& attack : Attacks()) {
        if (attack.name != name)
            continue;
        // Checked before the factory runs: "Obstacle" with an empty parameter gives null, while
        // "UseTurn" with one still gives an attack.
        if (attack.throwsObstacles && parameter.empty())
            return nullptr;
        return attack.make(parameter);
    }
    return nullptr;
}

std::string ClientEffect::GetDescription(std::string_view name)
{
    // The name is part of the text key, so "RunAway" looks up "ClientEffect.RunAway".
    return Localize({"ClientEffect." + std::string(name), {}});
}

engine::Routine ClientEffect::Apply(engine::Weak<Client> /*client*/)
{
    co_await engine::NextFrame{};
}

} // namespace morsel
