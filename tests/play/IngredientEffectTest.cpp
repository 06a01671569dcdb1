/*
 * Checks how effects are created by kind, how their chance is decided and how a fired effect is
 * announced. The first test drives the factory with one set of arguments for a table of kinds and
 * compares the class and the stored values. The other two go through a small subclass that opens
 * the shared roll and announcement, so neither needs a client. The roll takes its draw from the
 * random source of the scene, so a scene with a scripted source has to exist before it.
 */
#include "play/IngredientEffect.h"

#include "engine/core/Scene.h"
#include "foundation/content/Localize.h"
#include "play/IngredientEffects.h"
#include "support/ScriptedRandom.h"

#include <functional>
#include <gtest/gtest.h>
#include <tuple>

using namespace morsel;
using testing_support::ScriptedRandom;

namespace {

using enum IngredientEffectType;

// The cast works on the dynamic type, so a class derived from T would pass as well. As a plain
// function template it fits the std::function column of the table below.
template <typename T> bool IsA(const IngredientEffect& effect)
{
    return dynamic_cast<const T*>(&effect) != nullptr;
}

TEST(IngredientEffectTest, TheKindsThatActOnClientsGetAnObjectOfTheirClass)
{
    const struct
    {
        IngredientEffectType type;
        std::function<bool(const IngredientEffect&)> isItsClass;
    } kinds[] = {
        {INCREASE_CARD_DROP, IsA<IngredientEffectCardDrop>},
        {INCREASE_DIAMOND_DROP, IsA<IngredientEffectDiamondDrop>},
        {INCREASE_COIN_DROP, IsA<IngredientEffectCoinDrop>},
        {INCREASE_COOLDOWN, IsA<IngredientEffectIncreaseCooldown>},
        {INCREASE_COOLDOWN_ALL, IsA<IngredientEffectIncreaseCooldownAll>},
        {RESET_COOLDOWN, IsA<IngredientEffectResetCooldown>},
        {RESET_COOLDOWN_ALL, IsA<IngredientEffectResetCooldownAll>},
        {SATISFY_CLIENT, IsA<IngredientEffectSatisfyClient>},
        {EXTRA_REQUEST_COMPLETION, IsA<IngredientEffectExtraRequestCompletion>},
        {CHANGE_REQUEST_ALL, IsA<IngredientEffectChangeRequestAll>},
        {FREE_TURN, IsA<IngredientEffectFreeTurn>},
        {REDUCE_HUNGER, IsA<IngredientEffectReduceHunger>},
        {REMOVE_OBSTACLES, IsA<IngredientEffectRemoveObstacles>},
    };
    for (const auto& kind : kinds) {
        // Value and increment differ, 25 and 5, so a factory that swapped them would fail the
        // checks below.
        const auto effect = IngredientEffect::GetEffect(kind.type, "corn", IngredientType::CEREAL, 25, 5);
        ASSERT_NE(effect, nullptr) << static_cast<int>(kind.type);
        EXPECT_TRUE(kind.isItsClass(*effect)) << static_cast<int>(kind.type);
        EXPECT_EQ(effect->Type(), kind.type);
        EXPECT_EQ(effect->IngredientId(), "corn");
        EXPECT_EQ(effect->GetIngredientType(), IngredientType::CEREAL);
        EXPECT_EQ(effect->Value(), 25.0f);
        EXPECT_EQ(effect->Increment(), 5.0f);
    }
    // These kinds yield null rather than a default object, and so does a bare number cast to the
    // enum, so callers of the factory have to check its result.
    for (const IngredientEffectType other :
         {NONE, REPLACE, REPLACEABLE, REPLACE_ANY, INDESTRUCTIBLE, OBSTACLE, OBSTACLE_INFINITE,
          static_cast<IngredientEffectType>(20)})
        EXPECT_EQ(IngredientEffect::GetEffect(other, "rock", IngredientType::NONE, 6, 0), nullptr)
            << static_cast<int>(other);
}

// Reaches the shared roll and announcement the effects are written with.
class Probe final : public IngredientEffect
{
public:
    using IngredientEffect::IngredientEffect;
    using IngredientEffect::RaiseApplied;
    using IngredientEffect::Roll;
};

TEST(IngredientEffectTest, TheRollSucceedsWhenTheDrawTimesAHundredIsAtMostTheStrength)
{
    engine::Scene scene;
    auto random = std::make_unique<ScriptedRandom>(ScriptedRandom::WhenEmpty::Minimum);
    // The reference is taken before the pointer is moved into the scene. The scene then owns the
    // source, and the object itself stays where it is, so draws can still be queued through it.
    ScriptedRandom& draws = *random;
    scene.SetGameRandom(std::move(random));
    // The bound is inclusive: 0.25 gives 25 against 25 and succeeds, 0.2501 gives 25.01 and fails.
    // A strength of 0 still succeeds on a draw of exactly 0, and one below 0 fails even then.
    const struct
    {
        float draw;
        float strength;
        bool succeeds;
    } cases[] = {
        {1.0f, 100, true}, {0.0f, 0, true},      {0.01f, 0, false}, {0.0f, -1, false},
        {0.25f, 25, true}, {0.2501f, 25, false}, {1.0f, 150, true},
    };
    for (const auto& c : cases) {
        draws.QueueValue(c.draw);
        EXPECT_EQ(Probe::Roll(c.strength), c.succeeds) << c.draw << " against " << c.strength;
    }
}

TEST(IngredientEffectTest, AFiredEffectAnnouncesItsIngredientAndShortText)
{
    engine::Scene scene;
    const Probe effect(FREE_TURN, "corn", IngredientType::CEREAL, 10, 2);
    std::vector<std::tuple<std::string, IngredientType, std::string>> heard;
    {
        // The subscription ends with this block, so the second announcement after it finds no
        // listener and the list stays at one entry.
        const engine::Subscription listening = IngredientEffect::OnEffectApplied.Subscribe(
            [&heard](const std::string& id, IngredientType type, const std::string& text) {
                heard.emplace_back(id, type, text);
            });
        effect.RaiseApplied();
    }
    effect.RaiseApplied();
    ASSERT_EQ(heard.size(), 1u) << "heard while subscribed only";
    EXPECT_EQ(std::get<0>(heard[0]), "corn");
    EXPECT_EQ(std::get<1>(heard[0]), IngredientType::CEREAL);
    EXPECT_EQ(std::get<2>(heard[0]), Localize({"IngredientEffect.FreeTurn.Short", {}}));
}

} // namespace
