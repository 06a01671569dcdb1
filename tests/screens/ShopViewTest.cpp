/*
 * Plays through the shop popup: its baskets, its daily videos and its place among other popups.
 * The fixture starts each test at home with analytics collection on, and Reset brings the purse to
 * a known amount before anything is bought or earned. Taps then lead from the shop to the shared
 * "message" view, which serves as confirmation, refusal and information alike, so the tests tell
 * these apart by its text and its confirm button. Results are read from the purse, the labels and
 * the recorded analytics events.
 */
#include "screens/ShopView.h"

#include "engine/ui/Label.h"
#include "foundation/content/LevelData.h"
#include "foundation/content/WorldData.h"
#include "play/LevelManager.h"
#include "progress/AdsManager.h"
#include "progress/PlayerCurrency.h"
#include "progress/PlayerData.h"
#include "progress/PlayerRewards.h"
#include "support/ScreenScene.h"

#include <gtest/gtest.h>

using namespace morsel;
using testing_support::ScreenScene;

namespace {

// Members are built in the order they are declared, so the scene must stay above the purse, whose
// reference is taken from the player data during construction.
struct ShopViewTest : ::testing::Test
{
    ScreenScene game;
    PlayerCurrency& purse = *PlayerData::Part<PlayerCurrency>();

    void SetUp() override
    {
        ASSERT_TRUE(game.Show("home"));
        // Switched on so that the purchase test finds its event in the record.
        game.services.AnalyticsRecord().SetCollectionEnabled(true);
    }
    static std::string TextAt(std::string_view view, std::string_view path)
    {
        return ScreenScene::At(view, path).Require<engine::Label>().Text();
    }
    static constexpr const char* kContent = "Popup/Scroll View/Viewport/Content/";
    static std::string Shop(std::string_view path) { return std::string(kContent) + std::string(path); }
    // Goes through Add with the difference: a purse of 250 reset to 1000 gets 750, and one of 1200
    // reset to 999 gets -201.
    void Reset(CurrencyType currency, int amount) { purse.Add(currency, amount - purse.Get(currency)); }
};

TEST_F(ShopViewTest, FalseHidesTheBasketsAndAnythingElseShowsThem)
{
    struct Case
    {
        std::any parameter;
        bool baskets;
    };
    // Popup heights, indexed by whether the baskets show: 0 without them, 1 with them.
    std::vector<float> heights[2];
    // The order matters: the false case stands before the last one, so the last height is measured
    // on a shop that has just been opened without baskets. An empty parameter and one of another
    // type both count as showing them.
    for (const Case& item :
         {Case{{}, true}, Case{true, true}, Case{false, false}, Case{std::string("x"), true}}) {
        UIManager::Instance()->OpenViewAdditive("shop", item.parameter);
        ASSERT_TRUE(game.RunUntil([] { return ScreenScene::IsShown("shop"); }, 3));
        EXPECT_EQ(ScreenScene::At("shop", Shop("IngredientsContainer")).ActiveSelf(), item.baskets);
        heights[item.baskets ? 1 : 0].push_back(ScreenScene::At("shop", "Popup").Rect().Size().y);
        UIManager::Instance()->CloseView("shop");
        // Lets the closing finish before the same view is opened for the next case.
        game.Run(0.5f);
    }
    // Without the baskets the popup leaves no empty panel, and gets its height back with them.
    EXPECT_LT(heights[0].front() + 500, heights[1].front());
    // The first height comes from before the false case and the last from after it, so a popup
    // that stayed shrunk would fail here.
    EXPECT_EQ(heights[1].front(), heights[1].back());
}

TEST_F(ShopViewTest, ABasketIsPaidOnConfirmationWithTheConfirmationOverTheShop)
{
    // Exactly the price on the button, so a paid basket leaves 0.
    Reset(CurrencyType::COIN, 1000);
    ASSERT_TRUE(game.TapUntilShown("home", "SafeArea/ShopButton", "shop"));
    EXPECT_EQ(TextAt("shop", Shop("IngredientsContainer/CommonCart/DefaultButton/Text")), "<sprite=0>1000");
    EXPECT_TRUE(game.Picture("shop-en"));
    // This tap only brings up the question; the coins go with the confirm button further down.
    ASSERT_TRUE(game.TapUntilShown("shop", Shop("IngredientsContainer/CommonCart/DefaultButton"), "message"));
    EXPECT_GT(ScreenScene::View("message")->GetObject().SiblingIndex(),
              ScreenScene::View("shop")->GetObject().SiblingIndex())
        << "the popup opened last is drawn over the others";
    EXPECT_EQ(purse.Get(CurrencyType::COIN), 1000) << "nothing is taken before the confirmation";
    game.TapOn("message", "Popup/BottomButtons/ConfirmButtonContainer/ConfirmButton");
    game.Run(0.5f);
    EXPECT_EQ(purse.Get(CurrencyType::COIN), 0);
    const auto& events = game.services.AnalyticsRecord().Events();
    // Stops the test here on an empty record, since back() below needs at least one event.
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back().name, "buy_basket");
    EXPECT_EQ(std::get<std::string>(events.back().parameters.at(0).value), "common");
}

TEST_F(ShopViewTest, WithoutTheCoinsTheShopSaysSoAndTakesNothing)
{
    // One coin short of the 1000 asked, the closest amount that must still be refused.
    Reset(CurrencyType::COIN, 999);
    ASSERT_TRUE(game.TapUntilShown("home", "SafeArea/ShopButton", "shop"));
    ASSERT_TRUE(game.TapUntilShown("shop", Shop("IngredientsContainer/CommonCart/DefaultButton"), "message"));
    EXPECT_EQ(TextAt("message", "Popup/Text"), "Not enough <sprite=0>!");
    EXPECT_FALSE(ScreenScene::At("message", "Popup/BottomButtons/ConfirmButtonContainer").ActiveSelf());
    EXPECT_EQ(purse.Get(CurrencyType::COIN), 999);
}

TEST_F(ShopViewTest, TheChancesAddUpToAHundred)
{
    ASSERT_TRUE(game.TapUntilShown("home", "SafeArea/ShopButton", "shop"));
    ASSERT_TRUE(game.TapUntilShown("shop", Shop("IngredientsContainer/PremiumCart/InfoButton"), "message"));
    const std::string text = TextAt("message", "Popup/Text");
    // The shares are matched as text, and 68 + 25 + 7 makes the hundred.
    for (const char* part : {"5 ingredients", "Common 68%", "Uncommon 25%", "Rare 7%"})
        EXPECT_NE(text.find(part), std::string::npos) << part << " in " << text;
}

TEST_F(ShopViewTest, TheDaysVideosPayDiamondsThenTheOfferCountsDown)
{
    // Starting from 0, the 30 checked below can come only from the three videos.
    Reset(CurrencyType::DIAMOND, 0);
    ASSERT_TRUE(game.TapUntilShown("home", "SafeArea/ShopButton", "shop"));
    EXPECT_EQ(TextAt("shop", Shop("AdContainer/DefaultButton/Text")), "3/3");
    // Raises the event that reports a finished video, so no ad has to be played.
    for (int video = 0; video < 3; ++video)
        AdsManager::OnRewardedAdShowComplete.Raise();
    EXPECT_EQ(purse.Get(CurrencyType::DIAMOND), 30);
    EXPECT_EQ(TextAt("shop", Shop("AdContainer/DefaultButton/Text")), "0/3");
    const std::string waiting = TextAt("shop", Shop("AdContainer/Description"));
    EXPECT_NE(waiting.find("More videos in"), std::string::npos) << waiting;
    game.Run(2);
    EXPECT_NE(TextAt("shop", Shop("AdContainer/Description")), waiting) << "the countdown moves on";
    AdsManager::OnRewardedAdShowComplete.Raise(); // another offer's video, heard here too
    EXPECT_EQ(TextAt("shop", Shop("AdContainer/DefaultButton/Text")), "0/3") << "never below none";
    // The reward has to be out of the way before a tap can reach the shop's button.
    ASSERT_TRUE(game.DismissReward());
    game.TapOn("shop", Shop("AdContainer/DefaultButton"));
    ASSERT_TRUE(game.RunUntil([] { return ScreenScene::IsShown("message"); }, 3));
    EXPECT_EQ(TextAt("message", "Popup/Text"), "That’s all the videos for today. Come back tomorrow!");
}

// In a level, the continue offer's diamonds the player lacks lead to the shop, and its spent
// videos to a message: each popup stands over the one before and takes the touches.
TEST_F(ShopViewTest, AMessageOverTheShopOverTheContinueOfferOverALevelTakesTheTouches)
{
    // Without diamonds the offer's button leads to a message, and confirming that opens the shop.
    Reset(CurrencyType::DIAMOND, 0);
    const std::shared_ptr<const LevelData> level = LevelManager::Instance()->Worlds().front()->Levels.front();
    UIManager::Instance()->OpenView("game", level);
    ASSERT_TRUE(game.RunUntil([] { return UIManager::Instance()->CurrentView()->Id() == "game"; }, 3));
    game.Run(1);
    // Opened additively, so the level stays the current view beneath it, as the last check
    // confirms.
    UIManager::Instance()->OpenViewAdditive("message_fail");
    ASSERT_TRUE(game.RunUntil([] { return ScreenScene::IsShown("message_fail"); }, 3));
    ASSERT_TRUE(game.TapUntilShown("message_fail", "Popup/DiamondButton", "message"));
    game.TapOn("message", "Popup/BottomButtons/ConfirmButtonContainer/ConfirmButton");
    ASSERT_TRUE(game.RunUntil([] { return ScreenScene::IsShown("shop"); }, 3));
    // Reached from the offer, the shop comes without its baskets, as in the false case of the
    // first test.
    EXPECT_FALSE(ScreenScene::At("shop", Shop("IngredientsContainer")).ActiveSelf());
    // Uses up the day's three videos on the player's record instead of raising the event, and no
    // reward is dismissed here before the next tap.
    for (int video = 0; video < 3; ++video)
        PlayerData::Part<PlayerRewards>()->WatchedAds();
    game.Run(0.5f);
    ASSERT_TRUE(game.TapUntilShown("shop", Shop("AdContainer/DefaultButton"), "message"));

    // Among siblings, a higher index is drawn later and so lies on top. The checks climb from the
    // level to the offer, the shop and the message.
    const auto order = [](std::string_view view) {
        return ScreenScene::View(view)->GetObject().SiblingIndex();
    };
    EXPECT_LT(order("game"), order("message_fail"));
    EXPECT_LT(order("message_fail"), order("shop"));
    EXPECT_LT(order("shop"), order("message"));

    // Where the shop's close button lies, the message's background takes the tap.
    game.TapOn("shop", "Popup/CloseButton");
    game.Run(0.6f);
    EXPECT_FALSE(ScreenScene::View("message")->IsOpened());
    EXPECT_TRUE(ScreenScene::IsShown("shop"));
    // Then the shop's own, and the offer is left as it was, over the level.
    game.TapOn("shop", "Popup/CloseButton");
    game.Run(0.6f);
    EXPECT_FALSE(ScreenScene::View("shop")->IsOpened());
    EXPECT_TRUE(ScreenScene::IsShown("message_fail"));
    EXPECT_EQ(UIManager::Instance()->CurrentView()->Id(), "game");
}

} // namespace
