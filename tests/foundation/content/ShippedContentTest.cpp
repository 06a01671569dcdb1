#include "foundation/content/ClientData.h"
#include "foundation/content/CommaList.h"
#include "foundation/content/ContentFile.h"
#include "foundation/content/FileRecords.h"
#include "foundation/content/IngredientData.h"
#include "foundation/content/LevelData.h"
#include "foundation/content/MissionData.h"
#include "foundation/content/ProfileData.h"
#include "foundation/content/RewardData.h"
#include "foundation/content/WorldData.h"
#include "play/ClientEffect.h"
#include "support/ClientCatalog.h"
#include "support/LogCapture.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>

using namespace morsel;
using testing_support::ClientCatalog;
using testing_support::PackedFolder;

namespace {

// The shipped content built into records, as the start-up builds it.
struct ShippedContentTest : ::testing::Test
{
    ClientCatalog catalog; // the shipped clients
    PackedFolder folder = PackedFolder::Shipped();

    template <typename File> static File Read()
    {
        auto file = ContentFile::Read<File>();
        EXPECT_TRUE(file) << File::FILE_NAME;
        return file.value_or(File{});
    }
};

TEST_F(ShippedContentTest, EveryClientHasItsAttacksOrItsOwnDescription)
{
    const auto file = Read<ClientsJSON>();
    const auto& clients = catalog.Manager().AllClients();
    ASSERT_EQ(clients.size(), file.Clients.size());
    for (std::size_t index = 0; index < clients.size(); ++index) {
        const ClientJSON& json = file.Clients[index];
        EXPECT_EQ(clients[index]->Id, json.id) << "file order";
        EXPECT_TRUE(clients[index]->Description) << json.id;
        if (json.effects) {
            EXPECT_EQ(clients[index]->Effects.size(), CommaList::Split(*json.effects).size())
                << json.id << ": every listed attack is known, with its obstacle";
        }
        EXPECT_LT(json.coinDropValueMin, json.coinDropValueMax) << json.id;
        EXPECT_LE(json.diamondDropValueMin, json.diamondDropValueMax) << json.id;
    }
}

TEST_F(ShippedContentTest, EveryWorldHasLevelsWhoseClientsAllExist)
{
    const auto worlds = Read<WorldsJSON>();
    const auto levels = Read<LevelsJSON>();
    const auto rewards = Read<RewardsJSON>();
    const auto ingredients = Read<IngredientsJSON>();
    std::set<std::string> rewardIds;
    for (const RewardJSON& reward : rewards.Rewards)
        rewardIds.insert(RewardData(reward).Id);
    std::set<std::string> ingredientIds;
    for (const IngredientJSON& ingredient : ingredients.Ingredients)
        ingredientIds.insert(IngredientData(ingredient).Id);

    std::size_t levelCount = 0;
    for (const WorldJSON& json : worlds.Worlds) {
        const WorldData world(json, levels.Levels);
        EXPECT_FALSE(world.Levels.empty()) << world.Id;
        levelCount += world.Levels.size();
        for (const auto& level : world.Levels) {
            const auto record = std::find_if(levels.Levels.begin(), levels.Levels.end(),
                                             [&level](const LevelJSON& l) { return l.id == level->Id; });
            EXPECT_EQ(level->Clients.size(), CommaList::Split(record->clientIds).size()) << level->Id;
            EXPECT_EQ(level->Bosses.size(), CommaList::Split(record->bossIds).size()) << level->Id;
            EXPECT_FALSE(level->Clients.empty()) << level->Id;
            EXPECT_FALSE(level->IngredientTypes.empty()) << level->Id;
        }
        for (const std::string& reward : world.Rewards)
            EXPECT_TRUE(rewardIds.contains(reward)) << world.Id << " " << reward;
        for (const std::string& ingredient : world.IngredientRewards)
            EXPECT_TRUE(ingredientIds.contains(ingredient)) << world.Id << " " << ingredient;
    }
    EXPECT_EQ(levelCount, levels.Levels.size()) << "every level belongs to a world";
    EXPECT_EQ(LevelData::GetLevelTutorial()->Clients.size(), 1u) << "the tutorial's mouse is shipped";
}

TEST_F(ShippedContentTest, ObstaclesAreObstaclesAndMissionsAndProfilesAreUsable)
{
    for (const IngredientJSON& json : Read<ObstaclesJSON>().Obstacles)
        EXPECT_TRUE(IngredientData(json).IsObstacle) << json.id;

    for (const MissionJSON& json : Read<MissionsJSON>().Missions) {
        const MissionData mission(json);
        EXPECT_NE(mission.Type, MissionType::NONE) << json.id;
        EXPECT_LT(mission.AmountRange.min, mission.AmountRange.max) << json.id;
    }

    const auto profiles = Read<ProfilesJSON>().Profiles;
    EXPECT_TRUE(std::any_of(profiles.begin(), profiles.end(), [](const ProfileJSON& json) {
        return ProfileData(json).Unlocked;
    })) << "a new player has a picture";
}

} // namespace
