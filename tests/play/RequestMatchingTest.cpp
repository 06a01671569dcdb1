// The request scan on a level in play: who is fed from a request lying on the board, what the
// match is worth and how often its ingredients act, and the newcomer fed in the same scan.

#include "engine/core/Weak.h"
#include "play/IngredientEffect.h"
#include "play/LevelManager.h"
#include "play/Shape.h"
#include "progress/PlayerCollection.h"
#include "progress/PlayerMenu.h"
#include "support/LevelInPlay.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

using namespace morsel;
using testing_support::LevelInPlay;

namespace {

// The request's ingredient ids by the place of their cell.
std::map<std::pair<int, int>, std::string> Pattern(const Client& client)
{
    std::map<std::pair<int, int>, std::string> pattern;
    const auto& cells = client.Request()->Cells();
    for (std::size_t x = 0; x < cells.size(); ++x)
        for (std::size_t y = 0; y < cells[x].size(); ++y)
            if (const ShapeCell* cell = cells[x][y]; cell && cell->GetIngredient())
                pattern[{static_cast<int>(x), static_cast<int>(y)}] = cell->GetIngredient()->Data()->Id;
    return pattern;
}

// Lays a copy of the client's request on the board, its cell array starting at (x, 0).
void LayRequest(const Client& client, int x)
{
    for (const auto& [at, id] : Pattern(client))
        LevelInPlay::Put(x + at.first, at.second, id);
}

bool BoardIsEmpty()
{
    const std::string picture = LevelInPlay::Picture();
    return std::all_of(picture.begin(), picture.end(), [](char c) { return c == '.' || c == '/'; });
}

// Runs one request scan to its end; false when it never ends.
bool Scan(LevelInPlay& game)
{
    return game.RunToEnd(LevelManager::Instance()->CheckForMatchingShapesCoroutine(), 20) >= 0;
}

// A row of three hens; the least draws give them all the same request.
struct RequestMatchingTest : ::testing::Test
{
    LevelInPlay game;
};

TEST_F(RequestMatchingTest, OneCopyOfARequestTwoClientsShareFeedsTheEarlierInTheRowOnly)
{
    const auto clients = LevelInPlay::Clients();
    ASSERT_EQ(clients.size(), 3u);
    ASSERT_EQ(Pattern(*clients[0]), Pattern(*clients[1]));
    const engine::Weak<Shape> first(clients[0]->Request());
    const engine::Weak<Shape> second(clients[1]->Request());
    LayRequest(*clients[0], 0);

    ASSERT_TRUE(Scan(game));
    EXPECT_FALSE(first) << "the first hen was fed and asks for something new";
    EXPECT_EQ(second.Get(), clients[1]->Request()) << "the copy was gone for the second";
    EXPECT_EQ(clients[1]->Satiety(), 0);
    EXPECT_TRUE(BoardIsEmpty());
}

TEST_F(RequestMatchingTest, AnIngredientInSeveralCellsOfAMatchActsOnceAndEarnsItsLevelBonusOnce)
{
    // Ingredients whose effect always acts on the least draw and says so, raised past level 1.
    PlayerCollection& collection = *PlayerData::Part<PlayerCollection>();
    for (const char* id : {"corn", "carrot"}) {
        collection.IncreaseIngredientXp(id, 400);
        PlayerData::Part<PlayerMenu>()->SelectIngredient(LevelInPlay::Ingredients().GetIngredientForId(id));
        ASSERT_GT(collection.GetIngredientLevel(id), 1) << id;
    }
    LevelInPlay::Ingredients().Setup();
    Client& hen = *LevelInPlay::Clients().at(0);
    game.draws->QueueValue(1); // the request's ingredients come from the level, not the board and tray
    hen.CreateShape(false);
    hen.ReduceHungerTemp(-50); // hungry enough to stay at the table
    const auto pattern = Pattern(hen);
    std::map<std::string, int> cellsOf;
    for (const auto& [at, id] : pattern)
        ++cellsOf[id];
    ASSERT_TRUE(std::any_of(cellsOf.begin(), cellsOf.end(), [](const auto& kind) { return kind.second > 1; }))
        << "some ingredient fills several cells";

    // A point a cell, and each ingredient's level less one once; here each type has one ingredient.
    float worth = static_cast<float>(pattern.size());
    std::vector<std::string> once;
    for (const auto& [id, count] : cellsOf) {
        worth += static_cast<float>(collection.GetIngredientLevel(id) - 1);
        once.push_back(id);
    }
    std::vector<std::string> announced;
    const engine::Subscription listening = IngredientEffect::OnEffectApplied.Subscribe(
        [&announced](const std::string& id, IngredientType, const std::string&) { announced.push_back(id); });
    const int countdown = hen.AttackCountdown();
    const float satiety = hen.Satiety();
    LayRequest(hen, 0);

    ASSERT_TRUE(Scan(game));
    std::sort(announced.begin(), announced.end());
    EXPECT_EQ(announced, once);
    EXPECT_EQ(hen.AttackCountdown(), countdown + static_cast<int>(once.size()));
    EXPECT_FLOAT_EQ(hen.Satiety() - satiety, worth);
}

// One seat and five hens to feed: the fed hen is replaced at once by one asking for the same.
struct OneSeatTest : ::testing::Test
{
    LevelInPlay game{1};
};

TEST_F(OneSeatTest, ANewcomerWhoseRequestLiesOnTheBoardIsFedInTheSameScan)
{
    ASSERT_EQ(LevelInPlay::Clients().size(), 1u);
    Client& hen = *LevelInPlay::Clients().at(0);
    int width = 0;
    for (const auto& [at, id] : Pattern(hen))
        width = std::max(width, at.first + 1);
    ASSERT_LE(2 * width, LevelInPlay::Board().Width());
    LayRequest(hen, 0);
    LayRequest(hen, width);
    hen.SatisfyClientTemp();

    ASSERT_TRUE(Scan(game));
    EXPECT_EQ(LevelManager::Instance()->OrdinaryClientsLeft(), 4);
    ASSERT_EQ(LevelInPlay::Clients().size(), 1u);
    EXPECT_TRUE(BoardIsEmpty()) << "the newcomer took the second copy";
}

} // namespace
