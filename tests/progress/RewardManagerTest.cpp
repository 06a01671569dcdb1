/*
 * Checks what rewards hand out and how often they open the reward screen: world rewards,
 * experience at a level's end, baskets and single grants. The fixture writes a tiny catalog,
 * starts the game, then swaps in a scripted generator and records each obtained reward as "id
 * amount". Tests queue fractions and integers, call the manager, and compare that record with the
 * player's currencies, experience and pull counters. Starting ingredients hold 10 experience, so
 * 40 more takes one to its highest level, after which gaining it also brings diamonds.
 */
#include "progress/RewardManager.h"

#include "support/LogCapture.h"
#include "support/ProgressScene.h"
#include "support/ScriptedRandom.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace morsel;
using testing_support::LogCapture;
using testing_support::ProgressScene;
using testing_support::ScriptedRandom;

namespace {

// Three starting ingredients of three types, an uncommon and a rare one; a level curve whose
// highest level takes 50 experience; a world whose level asks for the three starting types.
struct RewardManagerTest : ::testing::Test
{
    ProgressScene game{"reward_manager"};
    ScriptedRandom* random = nullptr;
    // Kept in the order the rewards are announced. It is not emptied by Start, so tests clear it
    // between steps.
    std::vector<std::string> obtained;
    engine::Subscription obtainedToken;

    static int Screens(const LogCapture& log)
    {
        // No reward view exists in this scene, so each attempt to open one leaves this log line,
        // and counting the lines counts the screens.
        return static_cast<int>(std::count_if(log.Lines().begin(), log.Lines().end(), [](const auto& line) {
            return line.text == "Unknown view : reward";
        }));
    }

    RewardManagerTest()
    {
        game.folder.Write("Data/clients.json", R"({"Clients": []})");
        game.folder.Write("Data/ingredients.json", R"({"Ingredients": [
            {"id": "wheat", "type": "Cereal", "unlocked": true, "effect": "", "rarity": "Common"},
            {"id": "carrot", "type": "Plant", "unlocked": true, "effect": "", "rarity": "Common"},
            {"id": "ham", "type": "Meat", "unlocked": true, "effect": "", "rarity": "Common"},
            {"id": "rice", "type": "Cereal", "effect": "", "rarity": "Uncommon"},
            {"id": "truffle", "type": "Plant", "effect": "", "rarity": "Rare"}]})");
        game.folder.Write("Data/obstacles.json", R"({"Obstacles": []})");
        game.folder.Write("Data/LevelCurve.json",
                          R"({"PrecomputedValues": [{"X": 1, "Value": 20}, {"X": 2, "Value": 30}]})");
        // The id coin_pouch appears twice on purpose: a world naming it once must receive both
        // records, 500 and 100 coins.
        game.folder.Write("Data/rewards.json", R"({"Rewards": [
            {"id": "coin_pouch", "rewardType": "CurrencyCoin", "amount": 500},
            {"id": "energy_pack", "rewardType": "CurrencyEnergy", "amount": 5},
            {"id": "grid1", "rewardType": "UpgradeGrid1", "amount": 1},
            {"id": "coin_pouch", "rewardType": "CurrencyCoin", "amount": 100}]})");
        // The ids are listed out of alphabetical order and ghost matches no ingredient, so both
        // the sorting and the skipping of unknown ids can be seen.
        game.folder.Write("Data/worlds.json", R"({"Worlds": [
            {"id": "world_01", "rewards": "grid1,energy_pack,coin_pouch", "ingredientRewards": "ham,ghost",
             "xpMultiplier": 1}]})");
        game.folder.Write("Data/levels.json", R"({"Levels": [
            {"worldId": "world_01", "id": "01_01", "ingredientTypes": "Cereal,Plant,Meat", "clientIds": ""},
            {"worldId": "world_01", "id": "01_02", "ingredientTypes": "Dairy", "clientIds": ""}]})");
        // Both 500 and 501 round to a target of 500, so the mission is the same whatever is drawn,
        // and the small amounts of experience in these tests leave it open.
        game.folder.Write("Data/missions.json", R"({"Missions": [
            {"id": "gather", "missionType": "ObtainIngredients", "amountMin": 500, "amountMax": 501,
             "rewardType": "CurrencyCoin", "rewardAmount": 10}]})");
        game.folder.Write("Data/profiles.json", R"({"Profiles": [{"id": "chef", "unlocked": true}]})");
        // Past the first-run tutorial, so that missions count.
        game.store.SetString("playerTutorial", R"({"CurrentPhase":2})");
        Start();
    }

    void Start()
    {
        game.Start([] {
            ProgressScene::Player<PlayerCurrency>().SetInitialCurrencies(
                {{CurrencyType::COIN, 0}, {CurrencyType::DIAMOND, 0}, {CurrencyType::ENERGY, 5}});
        });
        // Installed after the start, so drawing the missions takes nothing from a test's script.
        // Once the script runs out, a draw gives the least of its range, which is why baskets
        // without scripted integers pick wheat, the first common ingredient.
        auto scripted = std::make_unique<ScriptedRandom>(ScriptedRandom::WhenEmpty::Minimum);
        random = scripted.get();
        game.scene->SetGameRandom(std::move(scripted));
        // Subscribed anew at each start, because the manager that raises the event belongs to the
        // started game.
        obtainedToken = Rewards().OnRewardObtained().Subscribe([this](const RewardManager::Reward& reward) {
            obtained.push_back(fmt::format("{} {}", reward->Id, reward->Amount));
        });
    }

    static RewardManager& Rewards() { return *RewardManager::Instance(); }
    static PlayerCollection& Collection() { return ProgressScene::Player<PlayerCollection>(); }
    static PlayerCurrency& Currency() { return ProgressScene::Player<PlayerCurrency>(); }
    static PlayerInfo& Info() { return ProgressScene::Player<PlayerInfo>(); }
    static const WorldData& World() { return *LevelManager::Instance()->Worlds().front(); }
    static int MissionProgress()
    {
        // All missions come from the one template, so the first stands for the rest.
        const auto& missions = ProgressScene::Player<PlayerMissions>();
        return missions.GetProgression(missions.GetMissions().front());
    }
};

TEST_F(RewardManagerTest, AWorldRewardGrantsItsCatalogRewardsAndIngredientsOnceOnOneScreen)
{
    Currency().SetEnergyUnlimited();
    // Brings ham from 10 to exactly 50, the sum of the curve's 20 and 30. The direct increase is
    // not counted by missions, so their progress below is 20 and not 60.
    Collection().IncreaseIngredientXp("ham", 40);
    ASSERT_TRUE(Collection().IsIngredientMaxLevel("ham"));
    LogCapture log;
    PlayerRewards& rewards = ProgressScene::Player<PlayerRewards>();
    rewards.GetWorldReward(World());

    EXPECT_EQ(obtained, (std::vector<std::string>{"coin_pouch 500", "coin_pouch 100", "grid1 1", "ham 20",
                                                  "diamond1 20"}))
        << "sorted catalog ids, every record of an id, no energy while it is unlimited, no unknown "
           "ingredient";
    EXPECT_EQ(Screens(log), 1);
    EXPECT_EQ(Currency().Get(CurrencyType::COIN), 600);
    EXPECT_EQ(Currency().Get(CurrencyType::DIAMOND), 20);
    EXPECT_EQ(Info().Upgrades(), std::vector<UpgradeType>{UpgradeType::GRID1});
    // Experience goes on growing past the highest level; the diamonds come on top of it and do not
    // replace it.
    EXPECT_EQ(Collection().GetIngredientXp("ham"), 10 + 40 + 20);
    EXPECT_EQ(MissionProgress(), 20) << "the reward's experience counts for its missions";
    EXPECT_EQ(rewards.WorldRewards(), std::vector<std::string>{"world_01"});

    obtained.clear();
    rewards.GetWorldReward(World());
    EXPECT_TRUE(obtained.empty()) << "a world's reward is claimed once";
    // The claim is remembered through the save, so the new game still knows world_01 as rewarded.
    game.host->Quit();
    Start();
    ProgressScene::Player<PlayerRewards>().GetWorldReward(World());
    EXPECT_TRUE(obtained.empty()) << "also after a restart";
}

TEST_F(RewardManagerTest, LevelEndExperienceLeansTowardsTheLeastExperiencedEquippedIngredient)
{
    // Wheat now has 40 experience, while carrot and ham tie at 10.
    Collection().IncreaseIngredientXp("wheat", 30);
    LevelManager::Instance()->Setup(World().Levels.front());
    struct Case
    {
        float draw;
        int pick;
        const char* draws;
        const char* winner;
    };
    // The fraction chooses the pool and the integer a place in it. At 0.3 and 0.5 the pool is the
    // two tied at the least, carrot then ham, hence [0, 2). At 0.8 it is all three equipped
    // ingredients, wheat first, hence [0, 3).
    for (const Case& c : {Case{0.3f, 1, "int [0, 2)", "ham 7"}, Case{0.5f, 0, "int [0, 2)", "carrot 7"},
                          Case{0.8f, 0, "int [0, 3)", "wheat 7"}}) {
        random->Script({c.draw}, {c.pick});
        random->ClearDraws();
        obtained.clear();
        Rewards().GetRandomLevelIngredient(7);
        EXPECT_EQ(random->Draws(), (std::vector<std::string>{"value", c.draws})) << c.draw;
        EXPECT_EQ(obtained, std::vector<std::string>{c.winner}) << c.draw;
        // Takes back the 7 just won, using the id before the space, so that the next case meets
        // the same tie.
        Collection().IncreaseIngredientXp(obtained.front().substr(0, obtained.front().find(' ')), -7);
    }

    // Carrot reaches 50. The draw of 0.9 opens the full pool, where index 1 is carrot, and the
    // diamonds equal the experience, 7.
    Collection().IncreaseIngredientXp("carrot", 40);
    random->Script({0.9f}, {1});
    obtained.clear();
    Rewards().GetRandomLevelIngredient(7);
    EXPECT_EQ(obtained, (std::vector<std::string>{"carrot 7", "diamond1 7"}))
        << "a maxed pick brings diamonds";

    // The second level asks for Dairy alone, a type no ingredient here has.
    LevelManager::Instance()->Setup(World().Levels.back());
    obtained.clear();
    LogCapture log;
    Rewards().GetRandomLevelIngredient(7);
    EXPECT_TRUE(obtained.empty()) << "no equipped ingredient of the level's types: no reward";
    EXPECT_EQ(Screens(log), 0) << "and no screen";
}

TEST_F(RewardManagerTest, BasketPullsFollowTheirRatesAndPityCounters)
{
    struct Case
    {
        int noRare;
        int noUncommon;
        std::vector<float> draws; // one per pull
        std::vector<std::string> pulled;
        int noRareAfter;
        int noUncommonAfter;
    };
    // The rates add up to 0.18: 0.03 is still rare, 0.031 and 0.17 are uncommon, 0.19 is common.
    // In the second case the first pull raises the count from 49 to 50, which forces a rare one
    // despite 0.99. In the third, 30 pulls without an uncommon one force rice, although 0.01 alone
    // would be rare. When both are due, rare wins. A rare pull resets both counters, an uncommon
    // one only its own.
    const std::vector<Case> cases{
        {0, 0, {0.03f, 0.031f, 0.17f, 0.19f}, {"truffle 30", "rice 30", "rice 30", "wheat 30"}, 3, 1},
        {49, 0, {0.5f, 0.99f}, {"wheat 30", "truffle 30"}, 0, 0},
        {0, 30, {0.01f}, {"rice 30"}, 1, 0},
        {50, 30, {0.99f}, {"truffle 30"}, 0, 0},
    };
    for (const Case& c : cases) {
        Info().SetNoRarePulls(c.noRare);
        Info().SetNoUncommonPulls(c.noUncommon);
        random->Script(c.draws, {});
        obtained.clear();
        Rewards().GetRandomIngredients(static_cast<int>(c.draws.size()), 0.03f, 0.15f, false);
        // The cases share one player, so ingredients reach their highest level along the way and
        // add diamonds. Those are dropped to leave one entry per pull.
        std::erase_if(obtained, [](const std::string& reward) { return reward.starts_with("diamond"); });
        EXPECT_EQ(obtained, c.pulled) << c.noRare << " " << c.noUncommon;
        EXPECT_EQ(Info().NoRarePulls(), c.noRareAfter) << c.noRare << " " << c.noUncommon;
        EXPECT_EQ(Info().NoUncommonPulls(), c.noUncommonAfter) << c.noRare << " " << c.noUncommon;
    }
    // Holds for the last case, whose rare pull set both counters back to 0.
    EXPECT_NE(game.store.GetString("playerInfo").find(R"("NoRarePulls":0,"NoUncommonPulls":0)"),
              std::string::npos)
        << "the counters are saved with the basket";
}

TEST_F(RewardManagerTest, BasketsDrawTheirOddsAndNeverGoPastAPityCount)
{
    struct Basket
    {
        float rare;
        float uncommon;
    };
    for (const Basket basket : {Basket{0.03f, 0.15f}, Basket{0.07f, 0.25f}}) {
        // Replaces the scripted generator the scene owned, so the fixture's pointer must not be
        // used after this. The fixed seed makes the 4000 pulls the same in each run.
        game.scene->SetGameRandom(std::make_unique<engine::SeededRandom>(7));
        // The counters carry over from one basket to the next, so both are cleared to let each
        // pair of rates start alike.
        Info().SetNoRarePulls(0);
        Info().SetNoUncommonPulls(0);
        obtained.clear();
        LogCapture quiet;
        constexpr int pulls = 4000;
        Rewards().GetRandomIngredients(pulls, basket.rare, basket.uncommon, false);

        std::erase_if(obtained, [](const std::string& reward) { return reward.starts_with("diamond"); });
        // One ingredient per pull has to remain, or the streaks and rates below would be measured
        // on the wrong sequence; the test stops here if not.
        ASSERT_EQ(obtained.size(), static_cast<std::size_t>(pulls));
        int rare = 0;
        int uncommon = 0;
        int sinceRare = 0;
        int sinceUncommon = 0;
        int longestWithoutRare = 0;
        int longestWithoutUncommon = 0;
        for (const std::string& reward : obtained) {
            const bool isRare = reward.starts_with("truffle");
            const bool isUncommon = reward.starts_with("rice");
            rare += isRare;
            uncommon += isUncommon;
            sinceRare = isRare ? 0 : sinceRare + 1;
            // A rare pull ends the wait for an uncommon one too, matching how the manager resets
            // its counters.
            sinceUncommon = isRare || isUncommon ? 0 : sinceUncommon + 1;
            longestWithoutRare = std::max(longestWithoutRare, sinceRare);
            longestWithoutUncommon = std::max(longestWithoutUncommon, sinceUncommon);
        }
        SCOPED_TRACE(basket.rare);
        EXPECT_LE(longestWithoutRare, 50) << "the 51st pull after a rare one is rare";
        EXPECT_LE(longestWithoutUncommon, 30)
            << "the 31st pull after an uncommon or rare one is neither common";
        // The rates as drawn, the rare one raised by its pity count (to about 3.8 % and 7.2 %).
        EXPECT_NEAR(static_cast<float>(rare) / pulls, basket.rare + 0.004f, 0.012f);
        // For 0.15, the tolerance allows between 520 and 680 uncommon pulls out of 4000.
        EXPECT_NEAR(static_cast<float>(uncommon) / pulls, basket.uncommon, 0.02f);
    }
}

TEST_F(RewardManagerTest, ABasketGivesDiamondsForEachPullOfAnIngredientMaxedBeforeIt)
{
    Collection().IncreaseIngredientXp("ham", 40);
    Collection().IncreaseIngredientXp("wheat", 5);
    // Each pull uses one fraction and two integers. At 0.5 it lies above the rates' sum of 0.32
    // and is common; the integers then give the index, 2 for ham and 0 for wheat, and the
    // experience, 45.
    random->Script({0.5f, 0.5f, 0.5f, 0.5f}, {2, 45, 2, 45, 0, 45, 0, 45});
    LogCapture log;
    Rewards().GetRandomIngredients(4, 0.07f, 0.25f, true);
    // Wheat starts at 15 and passes 50 with its first pull, yet the second brings no diamonds,
    // since the level is judged as it was before the basket. The diamonds are 30 per pull, not the
    // 45 of the experience.
    EXPECT_EQ(obtained, (std::vector<std::string>{"ham 45", "diamond1 30", "ham 45", "diamond1 30",
                                                  "wheat 45", "wheat 45"}))
        << "wheat reaches its highest level only through this basket";
    EXPECT_EQ(Screens(log), 1) << "one screen for the basket";
    int maxReached = 0;
    for (const auto& line : log.Lines())
        maxReached += line.text == "MAX REACHED";
    EXPECT_EQ(maxReached, 2);
    // The experience range holds the single value 45, which shows that the scripted 45 was not out
    // of bounds.
    EXPECT_TRUE(std::ranges::find(random->Draws(), "int [45, 46)") != random->Draws().end());
}

TEST_F(RewardManagerTest, SingleRewardsAndTheRewardsThatGiveNothing)
{
    LogCapture log;
    // The diamond reward's id depends on the amount: 200 is announced as diamond2, while the 7, 20
    // and 30 of the other tests are diamond1.
    Rewards().GetCurrencyReward(CurrencyType::DIAMOND, 200);
    EXPECT_EQ(obtained, std::vector<std::string>{"diamond2 200"});
    EXPECT_EQ(Currency().Get(CurrencyType::DIAMOND), 200);
    EXPECT_EQ(Screens(log), 1);

    Currency().SetEnergyUnlimited();
    Rewards().GetCurrencyReward(CurrencyType::ENERGY, 5);
    Rewards().GetReward(nullptr, true);
    // It carries the coin currency and an amount of 10, yet the balance stays at 0: the reward's
    // type decides, not its currency field.
    Rewards().GetReward(std::make_shared<const RewardData>("nothing", RewardType::NONE, CurrencyType::COIN,
                                                           UpgradeType::NONE, "", std::nullopt, 10),
                        true);
    Rewards().GetUpgrade(UpgradeType::NONE);
    EXPECT_EQ(obtained.size(), 1u) << "unlimited energy, no reward and a reward of no type give nothing";
    EXPECT_EQ(Screens(log), 1) << "and open no screen";
    EXPECT_EQ(Currency().Get(CurrencyType::COIN), 0);
    EXPECT_TRUE(Info().Upgrades().empty());
}

} // namespace
