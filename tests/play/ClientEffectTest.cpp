/*
 * Looks up attacks by name through ClientEffect::GetEffect and proves what comes back with small
 * predicates built by the templates below. Each predicate casts the base reference to an expected
 * class and, where there is one to compare, reads its value, so one table can hold attacks of many
 * classes. The description lookup is compared with the localized text of the same key. The last
 * test starts attacks as routines on a component and watches a flag to tell a suspended attack
 * from a finished one.
 */
#include "play/ClientEffect.h"

#include "engine/core/Scene.h"
#include "foundation/content/Localize.h"
#include "play/ClientEffects.h"

#include <functional>
#include <gtest/gtest.h>

using namespace morsel;

namespace {

// Whether an attack object is of the expected class with the expected values.
using Check = std::function<bool(const ClientEffect&)>;

// For attacks with no value to compare. The cast also accepts a class derived from T.
template <typename T> Check Is()
{
    return [](const ClientEffect& effect) { return dynamic_cast<const T*>(&effect) != nullptr; };
}

// The "rock" here has to match the parameter that the table's loop hands to GetEffect. The cast is
// on a pointer, so a wrong class yields null and a failed check, not an exception.
template <typename T> Check Throws(int count)
{
    return [count](const ClientEffect& effect) {
        const auto* attack = dynamic_cast<const T*>(&effect);
        return attack && attack->ObstacleId() == "rock" && attack->Count() == count;
    };
}

// Chosen by leaving out the argument: the line, column and all-but-one attacks are checked for
// their obstacle but not for a count.
template <typename T> Check Throws()
{
    return [](const ClientEffect& effect) {
        const auto* attack = dynamic_cast<const T*>(&effect);
        return attack && attack->ObstacleId() == "rock";
    };
}

// For attacks that ignore the parameter. The names ending in "All" are expected to carry -1
// instead of a number of targets.
template <typename T> Check Counts(int count)
{
    return [count](const ClientEffect& effect) {
        const auto* attack = dynamic_cast<const T*>(&effect);
        return attack && attack->Count() == count;
    };
}

TEST(ClientEffectTest, EachOfTheTwentyNamesBuildsItsAttackWithItsValues)
{
    const struct
    {
        const char* name;
        bool throwsObstacles;
        Check check;
    } attacks[] = {
        {"Obstacle", true, Throws<ClientEffectObstacle>(1)},
        {"ObstacleRandom3", true, Throws<ClientEffectObstacle>(3)},
        {"ObstacleRandom5", true, Throws<ClientEffectObstacle>(5)},
        {"ObstacleLine", true, Throws<ClientEffectObstacleLine>()},
        {"ObstacleColumn", true, Throws<ClientEffectObstacleColumn>()},
        {"ObstacleAllButOne", true, Throws<ClientEffectObstacleAllButOne>()},
        {"DestroyIngredient", false, Counts<ClientEffectDestroyIngredient>(1)},
        {"DestroyIngredients3", false, Counts<ClientEffectDestroyIngredient>(3)},
        {"DestroyIngredients5", false, Counts<ClientEffectDestroyIngredient>(5)},
        {"DestroyIngredientAll", false, Counts<ClientEffectDestroyIngredient>(-1)},
        {"DestroyIngredientsLine", false, Is<ClientEffectDestroyIngredientsLine>()},
        {"DestroyIngredientsColumn", false, Is<ClientEffectDestroyIngredientsColumn>()},
        {"DestroyShape", false, Counts<ClientEffectDestroyShape>(1)},
        {"DestroyShapeAll", false, Counts<ClientEffectDestroyShape>(-1)},
        {"UseTurn", false, Is<ClientEffectUseTurn>()},
        {"CallFriend", false, Is<ClientEffectCallFriend>()},
        {"ReduceCooldownAll", false, Is<ClientEffectReduceCooldownAll>()},
        {"RunAway", false, Is<ClientEffectRunAway>()},
        {"ShuffleGrid", false, Is<ClientEffectShuffleGrid>()},
        {"SwapIngredients", false, Is<ClientEffectSwapIngredients>()},
    };
    for (const auto& attack : attacks) {
        const auto effect = ClientEffect::GetEffect(attack.name, "rock");
        // Must stop the test here, since the next line dereferences the pointer.
        ASSERT_NE(effect, nullptr) << attack.name;
        EXPECT_TRUE(attack.check(*effect)) << attack.name;
        // The first object is still held while the second is made, so equal pointers could not
        // come from reused memory.
        EXPECT_NE(ClientEffect::GetEffect(attack.name, "rock"), effect)
            << attack.name << ": a new object each time";
        // With an empty parameter "Obstacle" has to give null, while "UseTurn" still gives an
        // object.
        EXPECT_EQ(ClientEffect::GetEffect(attack.name, "") != nullptr, !attack.throwsObstacles)
            << attack.name << ": only the obstacle attacks need a parameter";
    }
}

TEST(ClientEffectTest, UnknownNamesGiveNoAttack)
{
    // The match is exact in case, spaces and length. A usable parameter is passed, so null can
    // only be due to the name.
    for (const char* name : {"", "obstacle", "OBSTACLE", "Obstacle ", "ObstacleRandom", "Bite"})
        EXPECT_EQ(ClientEffect::GetEffect(name, "rock"), nullptr) << name;
}

TEST(ClientEffectTest, TheDescriptionIsTheSheetTextOfTheName)
{
    engine::Scene scene;
    EXPECT_EQ(ClientEffect::GetDescription("ObstacleLine"), Localize({"ClientEffect.ObstacleLine", {}}));
}

// Runs an attack the way a client's turn does.
class Runner : public engine::Component
{
public:
    // Taken by value, so the coroutine's frame shares ownership of the attack while it is
    // suspended.
    engine::Routine Run(std::shared_ptr<ClientEffect> effect)
    {
        co_await effect->Apply({});
        finished = true;
    }
    bool finished = false;
};

// An attack that adds nothing to the common frame.
class Pause final : public ClientEffect
{
};

TEST(ClientEffectTest, EveryAttackBeginsWithAOneFramePause)
{
    engine::Scene scene;
    auto& runner = scene.CreateObject("base").AddComponent<Runner>();
    runner.StartRoutine(runner.Run(std::make_shared<Pause>()));
    // Still false right after the start: the routine has run only to its first suspension.
    EXPECT_FALSE(runner.finished);
    scene.Advance(1.0f / 60);
    scene.FinishFrame();
    EXPECT_TRUE(runner.finished) << "the pause is one frame";

    // The scene is not advanced after these starts, so the attacks get no further than their
    // opening pause and need no board.
    for (const char* name : {"Obstacle", "DestroyIngredient", "DestroyShape", "UseTurn", "RunAway"}) {
        auto& attacker = scene.CreateObject(name).AddComponent<Runner>();
        attacker.StartRoutine(attacker.Run(ClientEffect::GetEffect(name, "rock")));
        EXPECT_FALSE(attacker.finished) << name << " ends in the call that starts it";
    }
}

} // namespace
