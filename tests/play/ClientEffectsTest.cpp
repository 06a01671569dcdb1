/*
 * Plays whole attacks against a running level and compares the level before and after. Most tests
 * lay a board from a string, let the fixture build the attack and run it to its end in virtual
 * time, then read the board back as a string and check how long the attack took. That length tells
 * an attack that did something, and so waited, from one that ended after its opening pause. Random
 * picks are scripted or left at their defaults, which follow the scan of the board. Tests that
 * look at effects or sounds in mid-flight start the attack and step the frames themselves.
 */
#include "play/ClientEffects.h"

#include "engine/particles/ParticleSystem.h"
#include "play/BottomContainer.h"
#include "play/Shape.h"
#include "support/LevelInPlay.h"

#include <gtest/gtest.h>

using namespace morsel;
using testing_support::LevelInPlay;

namespace {

constexpr float kFrame = engine::VirtualHost::kFrame;

// Attacks played on a level in play, as a client's turn plays them.
struct ClientEffectsTest : ::testing::Test
{
    // GoogleTest builds a new fixture for each test, so a level is shared only by the attacks
    // within one test.
    LevelInPlay game;

    // The virtual seconds the attack of that name took, played by the client in that slot.
    float Attack(const char* name, const char* parameter = "rock", std::size_t attacker = 0)
    {
        const auto effect = ClientEffect::GetEffect(name, parameter);
        EXPECT_NE(effect, nullptr) << name;
        // An ASSERT cannot be used in a function that returns a value, so a missing attack is
        // reported as -1, which ExpectLength rejects.
        if (!effect)
            return -1;
        return game.RunToEnd(effect->Apply(LevelInPlay::Clients().at(attacker)));
    }

    // Effects of that id playing on the board cell: copies of its template.
    static int EffectsOn(int x, int y, std::string_view id)
    {
        int count = 0;
        LevelInPlay::Cell(x, y).GetObject().ForEachChild([&](const engine::Object& child) {
            // Adds 1 for a child that has both the copy's name, such as "shield(Copy)" for
            // "shield", and a particle system.
            count += child.Name() == std::string(id) + "(Copy)" &&
                     child.GetComponent<engine::ParticleSystem>() != nullptr;
        });
        return count;
    }
};

// The one-frame pause, the final wait, and the frame in which the waiter resumes.
void ExpectLength(float seconds, float wait, const std::string& what)
{
    // Leaves only this helper; the calling test goes on with its other checks.
    ASSERT_GE(seconds, 0) << what << " never ended";
    // Accepts from half a frame less than the wait to two and a half frames more. With a wait of 0
    // that is up to two and a half frames, far from the 0.5 s of an attack that took effect.
    EXPECT_NEAR(seconds, kFrame + wait, 1.5f * kFrame) << what;
}

TEST_F(ClientEffectsTest, ObstacleAttacksFillTheirEmptyCellsOnlyAndAreHeardWhenTheyThrow)
{
    // The scan climbs each column from the bottom, starting at the left: (0, 0) to (0, 3), then
    // (1, 0), (1, 1). The strings run from the top row down, so (1, 1) is the second letter of the
    // third group.
    const struct
    {
        const char* name;
        const char* parameter;
        const char* before;      // the board, top row first: B bread, R rock, . empty
        // Indices count from 0, so 5 means the sixth empty cell. An empty list leaves the scan's
        // order: three rocks on an empty board land on (0, 0), (0, 1) and (0, 2).
        std::vector<int> ranges; // scripted integer draws: a shuffle's swaps, a pick
        const char* after;
        bool plays; // the sound and the 0.5 s wait
    } cases[] = {
        // The shuffle's first swap brings the sixth empty cell of the scan, (1, 1), first.
        {"Obstacle", "rock", "..../..../..../....", {5}, "..../..../.R../....", true},
        {"ObstacleRandom3", "rock", "..../..../..../....", {}, "..../R.../R.../R...", true},
        {"ObstacleRandom5", "rock", "BBB./BBBB/BBBB/.BBB", {}, "BBBR/BBBB/BBBB/RBBB", true},
        // (1, 2), the sixth empty cell of the scan, picks its row and then its column.
        {"ObstacleLine", "rock", "..../B..B/..../....", {5}, "..../BRRB/..../....", true},
        {"ObstacleColumn", "rock", "..../B..B/..../....", {5}, ".R../BR.B/.R../.R..", true},
        {"ObstacleAllButOne", "rock", "BBB./BB.B/B.BB/.BBB", {}, "BBB./BBRB/BRBB/RBBB", true},
        // A single free cell stays free, yet the attack is heard and waited for.
        {"ObstacleAllButOne", "rock", "BBBB/BB.B/BBBB/BBBB", {}, "BBBB/BB.B/BBBB/BBBB", true},
        // A full board: every throw ends after its pause, unheard.
        {"Obstacle", "rock", "BBBB/BBBB/BBBB/BBBB", {}, "BBBB/BBBB/BBBB/BBBB", false},
        {"ObstacleRandom5", "rock", "BBBB/BBBB/BBBB/BBBB", {}, "BBBB/BBBB/BBBB/BBBB", false},
        {"ObstacleLine", "rock", "BBBB/BBBB/BBBB/BBBB", {}, "BBBB/BBBB/BBBB/BBBB", false},
        {"ObstacleColumn", "rock", "BBBB/BBBB/BBBB/BBBB", {}, "BBBB/BBBB/BBBB/BBBB", false},
        {"ObstacleAllButOne", "rock", "BBBB/BBBB/BBBB/BBBB", {}, "BBBB/BBBB/BBBB/BBBB", false},
        // An obstacle the catalog lacks is never thrown.
        {"ObstacleLine", "marble", "..../..../..../....", {}, "..../..../..../....", false},
    };
    for (const auto& c : cases) {
        const std::string what = std::string(c.name) + " over " + c.before;
        game.Lay(c.before);
        // Scripted before the attack starts, because the attack consumes the draws as it runs.
        game.draws->Script({}, c.ranges);
        const float seconds = Attack(c.name, c.parameter);
        EXPECT_EQ(LevelInPlay::Picture(), c.after) << what;
        ExpectLength(seconds, c.plays ? 0.5f : 0, what);
    }
}

TEST_F(ClientEffectsTest, DestroyAttacksShootIngredientsButNeverObstaclesAndShieldsHold)
{
    const struct
    {
        const char* name;
        const char* before; // B bread, T tomato, P potato (shielded), R rock
        const char* after;
        // A hit on a shield counts as a shot: the lone potato stays on the board, yet the attack
        // waits its 0.5 s.
        bool plays;
    } cases[] = {
        {"DestroyIngredients3", "..../.B../.R../B...", "..../..../.R../....", true},
        {"DestroyIngredients3", "P.../B.../..../....", "P.../..../..../....", true},
        {"DestroyIngredient", "..../..../..../..P.", "..../..../..../..P.", true},
        {"DestroyIngredientAll", "BB../..T./..R./T...", "..../..../..R./....", true},
        // The first ingredient of the scan, (0, 1), picks its row and then its column.
        {"DestroyIngredientsLine", "..../..../B.B./...B", "..../..../..../...B", true},
        {"DestroyIngredientsColumn", "..../..../B.B./...B", "..../..../..B./...B", true},
        // Nothing but obstacles: nothing to shoot, no wait.
        {"DestroyIngredients5", "R.../..../..../...I", "R.../..../..../...I", false},
        {"DestroyIngredientAll", "R.../..../..../...I", "R.../..../..../...I", false},
        {"DestroyIngredientsLine", "R.../..../..../...I", "R.../..../..../...I", false},
        {"DestroyIngredientsColumn", "R.../..../..../...I", "R.../..../..../...I", false},
    };
    for (const auto& c : cases) {
        const std::string what = std::string(c.name) + " over " + c.before;
        // No draws are scripted here, so a pick falls on the first ingredient of the scan: with
        // "..../..../B.B./...B" that is (0, 1), ahead of (2, 1) and (3, 0).
        game.Lay(c.before);
        const float seconds = Attack(c.name);
        EXPECT_EQ(LevelInPlay::Picture(), c.after) << what << ": the cells are free at once";
        ExpectLength(seconds, c.plays ? 0.5f : 0, what);
    }
}

TEST_F(ClientEffectsTest, ABulletBurstsAnIngredientWhereItLandsAndAShieldShowsItself)
{
    game.Lay("..../..../..../B..P"); // the unscripted shuffle keeps the order of the scan
    game.Start(ClientEffect::GetEffect("DestroyIngredients3", "")->Apply(LevelInPlay::Clients().at(0)));
    // Stops at the moment the shield shows, so the checks below see the effects while they are
    // still playing.
    EXPECT_TRUE(game.RunUntil([] { return EffectsOn(3, 0, "shield") > 0; }, 0.4f))
        << "the shot lands in 0.3 s";
    // The bread at (0, 0) was shot by the same attack, so its burst has to be there by the time
    // the shield appears; the shielded cell must show none.
    EXPECT_EQ(EffectsOn(0, 0, "ingredient_poof"), 1);
    EXPECT_EQ(EffectsOn(0, 0, "ingredient_glow"), 1);
    EXPECT_EQ(EffectsOn(3, 0, "ingredient_poof"), 0);
    EXPECT_EQ(game.Playing({"sfx_destroy", "sfx_shield"}),
              (std::vector<std::string>{"sfx_destroy", "sfx_shield"}));
    // The shots land before the attack is over, so the rest of its wait has to pass before the
    // board is read.
    EXPECT_TRUE(game.RunUntil([this] { return game.Finished(); }, 0.5f));
    EXPECT_EQ(LevelInPlay::Picture(), "..../..../..../...P");
}

TEST_F(ClientEffectsTest, ThrownObstaclesLandWithDustAndAreHeardOnce)
{
    game.Lay("..../..../..../....");
    game.Start(ClientEffect::GetEffect("ObstacleRandom3", "rock")->Apply(LevelInPlay::Clients().at(0)));
    // Enough for the opening pause and the throw, but too short for a landing: the sound is
    // already playing and there is no dust yet.
    game.Frames(2);
    EXPECT_EQ(game.Playing({"sfx_obstacle"}), std::vector<std::string>{"sfx_obstacle"});
    EXPECT_EQ(EffectsOn(0, 0, "obstacle_appear"), 0) << "the dust waits for the landing";
    // (0, 2) is the third cell of the scan, so the other two rocks must have raised their dust by
    // then.
    EXPECT_TRUE(game.RunUntil([] { return EffectsOn(0, 2, "obstacle_appear") > 0; }, 0.6f));
    EXPECT_EQ(EffectsOn(0, 0, "obstacle_appear") + EffectsOn(0, 1, "obstacle_appear"), 2);
    game.Frames(2);
    for (int y = 0; y < 3; ++y) {
        const engine::RectTransform& landed = LevelInPlay::Cell(0, y).GetIngredient()->GetObject().Rect();
        // A landed obstacle is 30 units smaller than its cell in each direction: a cell 130 wide
        // would hold one 100 wide.
        const glm::vec2 inset = LevelInPlay::Cell(0, y).GetObject().Rect().Size() - glm::vec2(30);
        EXPECT_NEAR(landed.Size().x, inset.x, 0.5f) << "it takes the board's size, not the thrower's";
        EXPECT_NEAR(landed.Size().y, inset.y, 0.5f);
        // Rules out an obstacle that only looks the right size because it is scaled.
        EXPECT_NEAR(landed.LocalScale().x, 1, 1e-3f);
    }
}

TEST_F(ClientEffectsTest, TakingATurnNeedsATurnLeft)
{
    LevelManager& level = *LevelManager::Instance();
    // Declared before the subscription and therefore destroyed after it, as the callback writes to
    // it by reference.
    std::vector<bool> heard;
    const auto listening =
        level.OnTurnChanged().Subscribe([&heard](bool fromClient) { heard.push_back(fromClient); });
    // Setting the count is not itself heard: after this call and one attack the list holds a
    // single entry.
    level.SetTurnsLeft(3);
    ExpectLength(Attack("UseTurn"), 0.5f, "with turns left");
    EXPECT_EQ(level.TurnsLeft(), 2);
    EXPECT_EQ(heard, std::vector<bool>{true}) << "shown as the client's doing";
    // With no turn to take, the attack ends after its pause, the count does not drop below 0 and
    // the listener hears nothing more.
    level.SetTurnsLeft(0);
    ExpectLength(Attack("UseTurn"), 0, "with none left");
    EXPECT_EQ(level.TurnsLeft(), 0);
    EXPECT_EQ(heard.size(), 1u);
}

TEST_F(ClientEffectsTest, AFriendCalledToAFullRowCountsWithoutASeat)
{
    LevelManager& level = *LevelManager::Instance();
    // Read before the attack, since the expected result is one more than whatever the level
    // started with.
    const int left = level.ClientsLeft();
    ASSERT_EQ(LevelInPlay::Clients().size(), 3u);
    std::vector<bool> heard;
    const auto listening =
        level.OnClientsChanged().Subscribe([&heard](bool fromClient) { heard.push_back(fromClient); });
    ExpectLength(Attack("CallFriend"), 0.5f, "CallFriend");
    EXPECT_EQ(level.ClientsLeft(), left + 1);
    // The row was already full with three, so the friend is only added to the clients still to
    // come.
    EXPECT_EQ(LevelInPlay::Clients().size(), 3u);
    EXPECT_EQ(heard, std::vector<bool>{true});
}

TEST_F(ClientEffectsTest, HurryingTheOthersSparesTheAttackerAndStopsAtOne)
{
    const auto clients = LevelInPlay::Clients();
    ASSERT_EQ(clients.size(), 3u);
    // This is the countdown of the client in slot 0, not the client; Attack uses that slot unless
    // told otherwise.
    const int attacker = clients[0]->AttackCountdown();
    // IncreaseCooldown adds to the countdown, so passing the target minus the current value sets
    // it: a countdown of 5 gets -3 and becomes 2. The two neighbours then stand at 2 and 1, one
    // that can drop and one already at the floor.
    clients[1]->IncreaseCooldown(2 - clients[1]->AttackCountdown());
    clients[2]->IncreaseCooldown(1 - clients[2]->AttackCountdown());
    ExpectLength(Attack("ReduceCooldownAll"), 0.5f, "ReduceCooldownAll");
    EXPECT_EQ(clients[0]->AttackCountdown(), attacker);
    EXPECT_EQ(clients[1]->AttackCountdown(), 1);
    EXPECT_EQ(clients[2]->AttackCountdown(), 1);
}

TEST_F(ClientEffectsTest, AClientRunsAwayButABossStays)
{
    Client& client = *LevelInPlay::Clients().at(0);
    // The wait is a single frame here, so the whole attack takes about two.
    ExpectLength(Attack("RunAway"), kFrame, "RunAway");
    EXPECT_TRUE(client.RanAway());

    Client* boss = ClientManager::Instance()->CreateBoss(false, true);
    ASSERT_NE(boss, nullptr);
    const auto effect = ClientEffect::GetEffect("RunAway", "");
    // Attack picks its client by slot, so the boss is handed to Apply directly. No wait is
    // expected, as the attack does nothing for a boss.
    ExpectLength(game.RunToEnd(effect->Apply(boss)), 0, "RunAway by a boss");
    EXPECT_FALSE(boss->RanAway());
}

TEST_F(ClientEffectsTest, TheGridIsShuffledOnceATurnAndTwoIngredientsSwap)
{
    // A shuffle leaves a whirlwind under the board, so counting them tells how many shuffles
    // really took place.
    const auto whirlwinds = [] {
        int count = 0;
        LevelInPlay::Board().GetObject().ForEachChild(
            [&count](const engine::Object& child) { count += child.Name() == "whirlwind(Copy)"; });
        return count;
    };
    game.Lay("T.../..../..../B...");
    // Grants the one shuffle. The first attack uses it up, and the second still takes its 0.5 s
    // but adds no second whirlwind.
    LevelInPlay::Board().SetCanShuffle(true);
    ExpectLength(Attack("ShuffleGrid"), 0.5f, "the first shuffle");
    ExpectLength(Attack("ShuffleGrid"), 0.5f, "the second only waits");
    EXPECT_EQ(whirlwinds(), 1);
    EXPECT_FALSE(LevelInPlay::Board().CanShuffle());

    game.Lay("T.../..../..../B..R");
    // The scan meets the bread at (0, 0) before the tomato at (0, 3), and the rock at (3, 0) is
    // passed over.
    ExpectLength(Attack("SwapIngredients"), 0.5f, "SwapIngredients");
    EXPECT_EQ(LevelInPlay::Picture(), "B.../..../..../T..R") << "the first two of the scan, obstacles aside";
    game.Lay("T.../..../..../...R");
    // One ingredient has no partner, so the board stays as it was; unlike a destroy attack without
    // targets, this one still waits.
    ExpectLength(Attack("SwapIngredients"), 0.5f, "SwapIngredients with one ingredient");
    EXPECT_EQ(LevelInPlay::Picture(), "T.../..../..../...R");
}

TEST_F(ClientEffectsTest, TrayAttacksShootOneOrEveryPiece)
{
    // Weak references become empty once their shape is gone and do not keep it alive, which is how
    // the pieces shot are counted. Empty places in the tray are skipped.
    const auto offered = [] {
        std::vector<engine::Weak<Shape>> shapes;
        for (const auto& shape : BottomContainer::Instance()->Shapes())
            if (shape)
                shapes.push_back(shape);
        return shapes;
    };
    const auto gone = [](const std::vector<engine::Weak<Shape>>& shapes) {
        return std::count_if(shapes.begin(), shapes.end(), [](const auto& shape) { return !shape; });
    };
    const auto before = offered();
    ASSERT_EQ(before.size(), 3u);
    // Tray attacks wait 0.7 s, longer than the board attacks above.
    ExpectLength(Attack("DestroyShape"), 0.7f, "DestroyShape");
    EXPECT_EQ(gone(before), 1);
    // Gives the tray a second to refill before the pieces are listed again.
    game.Run(1);
    const auto refilled = offered();
    EXPECT_EQ(refilled.size(), 3u);
    // Counted against the new list, because the first one already holds an empty reference from
    // the attack before.
    ExpectLength(Attack("DestroyShapeAll"), 0.7f, "DestroyShapeAll");
    EXPECT_EQ(gone(refilled), 3);
    game.Run(1);
    EXPECT_EQ(offered().size(), 3u);
}

} // namespace
