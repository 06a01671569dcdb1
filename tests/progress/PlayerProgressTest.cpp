/*
 * Runs the player's saved parts together on shipped content, first through a save and restart,
 * then through an absence of two days. Start boots the game with fixed starting currencies, and
 * the tests change several parts, drop the focus to save, quit and start again over the same
 * store. The first test compares whole documents, so a field lost in either direction shows up.
 * The second checks that values depending on time are brought up to date from the clock.
 */
#include "foundation/content/Constants.h"
#include "support/ProgressScene.h"

#include <gtest/gtest.h>
#include <map>
#include <string>

using namespace morsel;
using namespace std::chrono;
using testing_support::ProgressScene;

namespace {

// The shipped content and a player who starts with enough coins for a basket.
struct PlayerProgressTest : ::testing::Test
{
    ProgressScene game{"player_progress"};

    PlayerProgressTest()
    {
        for (const char* file : {"clients", "ingredients", "obstacles", "LevelCurve", "rewards", "worlds",
                                 "levels", "missions", "profiles"})
            game.CopyShipped(std::string("Data/") + file + ".json");
    }

    void Start()
    {
        // The starting amounts are passed at each start, but they only serve a player without a
        // save: after the restart below, energy is 4 and not 5.
        game.Start([] {
            ProgressScene::Player<PlayerCurrency>().SetInitialCurrencies(
                {{CurrencyType::COIN, 1200}, {CurrencyType::DIAMOND, 20}, {CurrencyType::ENERGY, 5}});
        });
    }
    std::map<std::string, std::string> Documents() const
    {
        std::map<std::string, std::string> documents;
        // A key that was never written reads as "absent", which sets it apart from a part that
        // saved an empty document.
        for (const std::string_view key : PlayerData::PART_KEYS)
            documents[std::string(key)] = game.store.GetString(key, "absent");
        return documents;
    }
    template <typename Part> static Part& Player() { return ProgressScene::Player<Part>(); }
};

TEST_F(PlayerProgressTest, ANewPlayersStateIsSavedWholeAndComesBackTheSameAtTheNextStart)
{
    Start();
    game.host->Frame();
    for (const auto& [key, document] : Documents())
        EXPECT_NE(document, "absent") << key;

    PlayerCurrency& currency = Player<PlayerCurrency>();
    currency.Remove(CurrencyType::ENERGY, Constants::ENERGY_COST_LEVEL);
    currency.Remove(CurrencyType::COIN, Constants::SHOP_COMMON_BASKET_PRICE);
    // The basket is drawn at random, so its content is not checked directly; it has to survive the
    // comparison of documents after the restart.
    RewardManager::Instance()->GetRandomIngredients(Constants::SHOP_INGREDIENTS_AMOUNT,
                                                    Constants::CHEST_COMMON_RARE,
                                                    Constants::CHEST_COMMON_UNCOMMON, false);
    Player<PlayerRewards>().GetWorldReward(*LevelManager::Instance()->Worlds().front());
    Player<PlayerRewards>().WatchedAds();
    Player<PlayerInfo>().SetName("Ada");
    Player<PlayerInfo>().SelectHardMode("world_02", true);
    Player<PlayerMenu>().SelectIngredient(IngredientManager::Instance()->GetIngredientForId("rice"));
    game.host->SetFocus(false);
    // Taken after the loss of focus, which writes the changes to the store, and before the quit,
    // so it is the state the next start has to reproduce.
    const auto saved = Documents();

    game.host->Quit();
    Start();
    EXPECT_EQ(Player<PlayerCurrency>().Get(CurrencyType::ENERGY), 4);
    // The 1200 starting coins less the basket's 1000 leave 200, and the first world's reward adds
    // 500.
    EXPECT_EQ(Player<PlayerCurrency>().Get(CurrencyType::COIN), 200 + 500)
        << "the basket's price and the world's coins";
    EXPECT_EQ(Player<PlayerInfo>().PlayerName(), "Ada");
    EXPECT_EQ(Player<PlayerRewards>().WatchedAdsCount(), 2);
    // Saving straight after the load turns the comparison into a round trip through every part.
    PlayerData::Instance()->Save();
    EXPECT_EQ(Documents(), saved) << "each part writes back what it read";
}

TEST_F(PlayerProgressTest, EnergyMissionsAndTheVideoAllowanceCatchUpOverAnAbsence)
{
    Start();
    game.host->Frame();
    // Energy falls from 5 to 2, two videos are used and one mission goes, so each of the three has
    // something to catch up on.
    Player<PlayerCurrency>().Remove(CurrencyType::ENERGY, 3);
    Player<PlayerRewards>().WatchedAds();
    Player<PlayerRewards>().WatchedAds();
    PlayerMissions& missions = Player<PlayerMissions>();
    missions.RemoveMission(missions.GetMissions()[1]);
    ASSERT_EQ(missions.GetMissions().size(), 4u);
    game.host->SetFocus(false);
    game.host->Quit();

    game.Wait(days{2} + hours{3});
    Start();
    const PlayerCurrency& currency = Player<PlayerCurrency>();
    EXPECT_EQ(currency.Get(CurrencyType::ENERGY), Constants::ENERGY_MAX);
    // With energy full there is no refill left to wait for.
    EXPECT_EQ(currency.NextEnergyRefillTime(), PlayerDataTime::NotScheduled());
    EXPECT_EQ(Player<PlayerRewards>().WatchedAdsCount(), Constants::AD_MAX);
    EXPECT_EQ(Player<PlayerMissions>().GetMissions().size(), 5u);
    const engine::LocalTime next = Player<PlayerMissions>().NextMissionsTime();
    EXPECT_GT(next, game.Now());
    EXPECT_LE(next, game.Now() + hours{6});
    // Subtracting the day's midnight leaves the time of day, whose hour must be 0, 6, 12 or 18.
    EXPECT_EQ(hh_mm_ss{next - floor<days>(next)}.hours().count() % 6, 0);
}

} // namespace
