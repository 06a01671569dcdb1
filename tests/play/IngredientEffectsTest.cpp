/*
 * Applies real effects from the loaded catalog to clients of a running level and compares the
 * state before and after. Scripted draws decide whether an effect that rolls hits or misses, and a
 * subscription in the fixture collects the ids of the effects that announce themselves. Each
 * rolling case first prepares the level and returns a check, then the effect is applied, then the
 * check runs. Strengths are computed through the ingredient manager instead of being written down,
 * so the expectations follow the catalog and the player's level.
 */
#include "play/IngredientEffects.h"

#include "foundation/content/IngredientData.h"
#include "play/Shape.h"
#include "progress/PlayerCollection.h"
#include "support/LevelInPlay.h"

#include <functional>
#include <gtest/gtest.h>

using namespace morsel;
using testing_support::LevelInPlay;

namespace {

// Ingredient effects applied to the first client at the table of a level in play, as the
// request scan applies them.
struct IngredientEffectsTest : ::testing::Test
{
    // The level comes first because the lookups below go through managers that exist while it is
    // in play.
    LevelInPlay game;
    std::vector<std::string> announced;
    // Declared after the list it fills: members are destroyed in reverse order, so listening stops
    // before the list is gone.
    engine::Subscription listening = IngredientEffect::OnEffectApplied.Subscribe(
        [this](const std::string& id, IngredientType, const std::string&) { announced.push_back(id); });

    static IngredientEffect& EffectOf(std::string_view id)
    {
        const auto data = IngredientManager::Instance()->GetIngredientForId(id);
        EXPECT_TRUE(data && data->Effect) << id;
        return *data->Effect;
    }
    // The strength of the ingredient's effect for the player as things stand.
    static float Strength(std::string_view id)
    {
        // Uses the overload without experience, which goes by the experience the player has now.
        // The result can therefore change between two calls in one test.
        const IngredientEffect& effect = EffectOf(id);
        return IngredientManager::Instance()->GetIngredientEffectValue(id, effect.Value(),
                                                                       effect.Increment());
    }
    static Client& Fed() { return *LevelInPlay::Clients().at(0); }
};

// What a case prepares, returning whether the effect then acted.
using Arrange = std::function<std::function<bool()>(LevelInPlay&)>;

// The countdowns are recorded when this is called and compared when the returned function runs. A
// case that changes countdowns itself has to do so before calling it. Slots are matched by
// position, so the clients must keep their order in between.
std::function<bool()> Countdowns(const std::function<bool(int before, int after, std::size_t slot)>& acted)
{
    std::vector<int> before;
    for (const Client* client : LevelInPlay::Clients())
        before.push_back(client->AttackCountdown());
    return [before, acted] {
        const auto clients = LevelInPlay::Clients();
        for (std::size_t i = 0; i < clients.size(); ++i)
            if (!acted(before[i], clients[i]->AttackCountdown(), i))
                return false;
        return true;
    };
}

// Each client's countdown at rest and then lowered by two, so that a reset shows; the
// countdowns at rest.
std::vector<int> Lower()
{
    std::vector<int> rest;
    for (Client* client : LevelInPlay::Clients()) {
        client->ResetCooldown();
        rest.push_back(client->AttackCountdown());
        client->IncreaseCooldown(-2);
    }
    return rest;
}

// Each ingredient is tried twice, with a draw just above its strength and with one exactly on it.
// The same check must report false and then true, which also shows that a miss leaves at least
// part of the expected change undone.
TEST_F(IngredientEffectsTest, EffectsThatRollActOnlyWhenTheDrawTimesAHundredIsAtMostTheirStrength)
{
    const struct
    {
        const char* ingredient;
        Arrange arrange;
    } cases[] = {
        {"corn",
         [](LevelInPlay&) {
             // The comparison with slot 0 counts as 1 or 0, so the first client must gain one turn
             // and the others none.
             return Countdowns([](int b, int a, std::size_t i) { return a == b + (i == 0); });
         }},
        {"meatball",
         [](LevelInPlay&) { return Countdowns([](int b, int a, std::size_t) { return a == b + 1; }); }},
        {"pretzel",
         [](LevelInPlay&) {
             // Lowering comes before the snapshot. With a rest value of 5 the countdowns stand at
             // 3, and a hit must give 5 for the first client and leave the others at 3.
             const auto rest = Lower();
             return Countdowns([rest](int b, int a, std::size_t i) { return a == (i == 0 ? rest[i] : b); });
         }},
        {"kebab",
         [](LevelInPlay&) {
             const auto rest = Lower();
             // Here the value before does not matter: a hit brings each client back to its own
             // rest value.
             return Countdowns([rest](int, int a, std::size_t i) { return a == rest[i]; });
         }},
        {"bagel", [](LevelInPlay&) { return std::function<bool()>([] { return Fed().IsSatisfied(); }); }},
        {"pumpkin",
         [](LevelInPlay&) {
             // Cleared before the roll, so a flag found set afterwards comes from this effect and
             // not from an earlier one.
             LevelManager::Instance()->SetShouldCompleteRandomRequest(false);
             return std::function<bool()>(
                 [] { return LevelManager::Instance()->ShouldCompleteRandomRequest(); });
         }},
        {"pepper",
         [](LevelInPlay&) {
             // Weak handles remember which request each client had without keeping it alive, since
             // a replaced request goes away at the end of the frame.
             std::vector<engine::Weak<Shape>> requests;
             for (const Client* client : LevelInPlay::Clients())
                 requests.emplace_back(client->Request());
             return std::function<bool()>([requests] {
                 const auto clients = LevelInPlay::Clients();
                 // The client that is fed must keep its request and the others must have a new
                 // one. For slot 0 an unchanged request passes; for slot 1 an unchanged request
                 // ends the check with false, which is what a miss gives.
                 for (std::size_t i = 0; i < clients.size(); ++i)
                     if ((clients[i]->Request() == requests[i].Get()) != (i == 0))
                         return false;
                 return true;
             });
         }},
        {"croissant",
         [](LevelInPlay&) {
             const int turns = LevelManager::Instance()->TurnsLeft();
             return std::function<bool()>(
                 [turns] { return LevelManager::Instance()->TurnsLeft() == turns + 1; });
         }},
        {"mushroom",
         [](LevelInPlay& game) {
             game.Lay("R.../..../.I../B...");
             return std::function<bool()>([] { return LevelInPlay::Picture() == "..../..../..../B..."; });
         }},
    };
    for (const auto& c : cases) {
        const float strength = Strength(c.ingredient);
        ASSERT_GT(strength, 0) << c.ingredient;
        // The miss goes first because some hits cannot be told apart from an older one: a client
        // already satisfied would make the check true even after a miss.
        for (const bool succeeds : {false, true}) {
            const std::string what =
                std::string(c.ingredient) + (succeeds ? " rolling its strength" : " missing it");
            const auto acted = c.arrange(game);
            // Emptied after the arranging step, so that the list holds just what the effect itself
            // announces.
            announced.clear();
            // For a strength of 25 the draws are 0.25, which gives 25 and hits, and 0.26, which
            // gives 26 and misses.
            game.draws->Script({strength / 100 + (succeeds ? 0 : 0.01f)}, {});
            EffectOf(c.ingredient).Apply(Fed());
            EXPECT_EQ(acted(), succeeds) << what;
            EXPECT_EQ(announced,
                      succeeds ? std::vector<std::string>{c.ingredient} : std::vector<std::string>{})
                << what;
            game.Frames(1); // replaced requests leave at the end of the frame
        }
    }
}

TEST_F(IngredientEffectsTest, DropBonusesAndSatietyActAtTheirStrengthWithoutARollOrANotice)
{
    const struct
    {
        const char* ingredient;
        std::function<float()> read;
    } cases[] = {
        {"milk", [] { return Fed().CardDropModifier(); }},
        {"steak", [] { return Fed().DiamondDropModifier(); }},
        {"bread", [] { return Fed().CoinDropModifier(); }},
        {"tomato", [] { return Fed().Satiety(); }},
    };
    for (const auto& c : cases) {
        // Forgets the draws recorded so far, so the empty list checked below speaks for this
        // effect alone.
        game.draws->ClearDraws();
        const float before = c.read();
        EffectOf(c.ingredient).Apply(Fed());
        // Satiety adds up while the drop modifiers are overwritten: with a strength of 5, a
        // satiety of 10 becomes 15 but a modifier becomes 5 whatever it was. Comparing with a
        // std::string compares the text and not the two pointers.
        EXPECT_FLOAT_EQ(c.read(), c.ingredient == std::string("tomato") ? before + Strength(c.ingredient)
                                                                        : Strength(c.ingredient))
            << c.ingredient;
        EXPECT_TRUE(game.draws->Draws().empty()) << c.ingredient;
    }
    EXPECT_TRUE(announced.empty());

    EffectOf("cookie").Apply(Fed()); // a second coin bonus replaces the first
    EXPECT_FLOAT_EQ(Fed().CoinDropModifier(), Strength("cookie"));
}

TEST_F(IngredientEffectsTest, TheStrengthFollowsThePlayersLevelOfTheIngredient)
{
    const float before = Strength("bread");
    PlayerData::Part<PlayerCollection>()->IncreaseIngredientXp("bread", 100000);
    // Guards the test itself: if the experience did not raise the strength, the comparison below
    // would prove nothing about the level.
    ASSERT_GT(Strength("bread"), before);
    EffectOf("bread").Apply(Fed());
    // The effect works out its strength when it is applied, so a level gained after loading counts
    // at once.
    EXPECT_FLOAT_EQ(Fed().CoinDropModifier(), Strength("bread"));
}

TEST_F(IngredientEffectsTest, ABossIsNeitherSatisfiedAtOnceNorGrantsAnExtraCompletionAndCostsNoDraw)
{
    Client* boss = ClientManager::Instance()->CreateBoss(false, true);
    ASSERT_NE(boss, nullptr);
    LevelManager::Instance()->SetShouldCompleteRandomRequest(false);
    // Creating the boss may have used draws, so the record is emptied right before the two
    // effects.
    game.draws->ClearDraws();
    EffectOf("bagel").Apply(*boss);
    EffectOf("pumpkin").Apply(*boss);
    EXPECT_FALSE(boss->IsSatisfied());
    EXPECT_FALSE(LevelManager::Instance()->ShouldCompleteRandomRequest());
    // No draw recorded means that the boss is ruled out before the roll. Rolling first and then
    // refusing would shift the random sequence for whatever draws next.
    EXPECT_TRUE(game.draws->Draws().empty());
    EXPECT_TRUE(announced.empty());
}

} // namespace
