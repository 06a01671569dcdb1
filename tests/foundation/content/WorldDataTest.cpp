/*
 * Builds worlds from JSON records made in memory and checks what the constructor derives from
 * them: which levels belong to the world, and how the reward strings become lists. Two helpers
 * fill the records with valid defaults, so each test spells out just the fields it is about.
 */
#include "foundation/content/WorldData.h"

#include "foundation/content/FileRecords.h"
#include "foundation/content/LevelData.h"
#include "foundation/content/Localize.h"
#include "support/ClientCatalog.h"

#include <gtest/gtest.h>

using namespace morsel;
using testing_support::ClientCatalog;

namespace {

// The client id matches the one in the catalog of the first test, where a level is expected to end
// up with one client.
LevelJSON Level(std::string worldId, std::string id)
{
    LevelJSON json;
    json.worldId = std::move(worldId);
    json.id = std::move(id);
    json.clientIds = "hen";
    return json;
}

WorldJSON World(std::string rewards, std::string ingredientRewards = "")
{
    WorldJSON json;
    json.id = "world_01";
    json.name = "Sunny Garden";
    json.rewards = std::move(rewards);
    json.ingredientRewards = std::move(ingredientRewards);
    json.effect = "ObstacleRandom3";
    json.xpMultiplier = 1.2f;
    return json;
}

TEST(WorldDataTest, ItsLevelsAreThoseNamingItsIdExactlyInFileOrder)
{
    ClientCatalog catalog{"hen"};
    // The second and third levels are near misses, by a capital letter and by a leading space: ids
    // are compared as written, unlike reward ids, which are trimmed. "b" stands before "a" to show
    // that levels are not sorted.
    const std::vector<LevelJSON> levels{Level("world_01", "b"), Level("World_01", "case"),
                                        Level(" world_01", "space"), Level("world_02", "other"),
                                        Level("world_01", "a")};
    const WorldData world(World(""), levels);
    ASSERT_EQ(world.Levels.size(), 2u);
    EXPECT_EQ(world.Levels[0]->Id, "b");
    EXPECT_EQ(world.Levels[1]->Id, "a");
    EXPECT_EQ(world.Levels[0]->Clients.size(), 1u);
    EXPECT_EQ(world.Id, "world_01");
    EXPECT_EQ(world.Name, Localize({"World.Name.world_01", {}})) << "the file's name is not shown";
    EXPECT_EQ(world.Effect, WorldEffect::OBSTACLE_RANDOM_3);
    EXPECT_EQ(world.XpMultiplier, 1.2f);
}

TEST(WorldDataTest, RewardListsAreSortedTrimmedIdsAndEmptyWhenTheStringIs)
{
    engine::Scene scene;
    // " r2 ,r1" is split at the comma, trimmed and sorted to r1, r2. Sorting before trimming would
    // put " r2 " first, since a space sorts before letters.
    const WorldData world(World(" r2 ,r1", "ham,butter"), {});
    EXPECT_EQ(world.Rewards, (std::vector<std::string>{"r1", "r2"}));
    EXPECT_EQ(world.IngredientRewards, (std::vector<std::string>{"butter", "ham"}));
    EXPECT_TRUE(WorldData(World(""), {}).Rewards.empty());
    EXPECT_TRUE(WorldData(World(""), {}).IngredientRewards.empty());
    EXPECT_TRUE(WorldData(World(""), {}).Levels.empty());
}

} // namespace
