/*
 * Takes a booted game to the moment a level has no turns left and tries each way out of the offer
 * shown there. The fixture uses up the first level's turns before a test body runs, so the turns
 * counted later come from the offer itself. Tests then click a button or raise the rewarded-video
 * event, let some game time pass, and read the balance, the turns and which views are open.
 */
#include "screens/MessageFailView.h"

#include "engine/ui/Label.h"
#include "play/LevelManager.h"
#include "progress/AdsManager.h"
#include "progress/PlayerCurrency.h"
#include "support/BootedGame.h"

#include <gtest/gtest.h>
#include <string>

using namespace morsel;

namespace {

struct MessageFailViewTest : ::testing::Test
{
    MessageFailViewTest()
    {
        level.Setup(level.CurrentWorld()->Levels.front());
        // The number of turns is read once, before the loop, because each pass lowers what
        // TurnsLeft returns.
        for (int turns = level.TurnsLeft(); turns > 0; --turns)
            level.ReduceTurn(false);
    }

    // Declared first because members are initialised in order of declaration and root below is
    // looked up through it.
    testing_support::BootedGame game;
    LevelManager& level = *LevelManager::Instance();
    PlayerCurrency& currency = *PlayerData::Part<PlayerCurrency>();
    engine::Object& root = game.Views().GetView("message_fail")->GetObject();

    void SetDiamonds(int amount)
    {
        // Adds the difference to the present balance, which may be negative: going from 30 to 5
        // adds -25.
        currency.Add(CurrencyType::DIAMOND, amount - currency.Get(CurrencyType::DIAMOND));
    }
    void Open()
    {
        game.Views().OpenViewAdditive("message_fail");
        game.Run(0.5f);
    }
    std::string DiamondLine() const { return root.Get<engine::Label>("Popup/DiamondButton/Text").Text(); }
};

TEST_F(MessageFailViewTest, ThirtyDiamondsBuyTwentyTurnsAndTwentyNineOpenTheShopMessage)
{
    struct Case
    {
        int diamonds;
        bool buys;
    };
    for (const Case c : {Case{29, false}, Case{30, true}}) {
        SCOPED_TRACE(c.diamonds);
        SetDiamonds(c.diamonds);
        // Read anew for each case, so the check is on the turns gained: 0 when refused, 20 when
        // bought.
        const int turns = level.TurnsLeft();
        Open();
        game.Click(root, "Popup/DiamondButton");
        game.Run(0.5f);
        EXPECT_EQ(currency.Get(CurrencyType::DIAMOND), c.buys ? 0 : c.diamonds);
        EXPECT_EQ(level.TurnsLeft(), turns + (c.buys ? 20 : 0));
        EXPECT_EQ(level.BoughtTurns(), c.buys);
        EXPECT_EQ(game.IsOpened("message_fail"), !c.buys) << "the offer stays under the message";
        EXPECT_EQ(game.IsOpened("message"), !c.buys);
        game.Views().CloseView("message");
        game.Run(0.5f);
    }
}

TEST_F(MessageFailViewTest, AVideoPaidOutWhileOpenAddsTenTurnsAndClosesTheOffer)
{
    // Raised before opening so that the 10 turns expected below can come from the second raise
    // alone.
    AdsManager::OnRewardedAdShowComplete.Raise(); // closed: not heard
    EXPECT_EQ(level.TurnsLeft(), 0);
    Open();
    AdsManager::OnRewardedAdShowComplete.Raise();
    game.Run(0.5f);
    EXPECT_EQ(level.TurnsLeft(), 10);
    EXPECT_TRUE(level.WatchedAds());
    EXPECT_FALSE(game.IsOpened("message_fail"));
}

TEST_F(MessageFailViewTest, ThePriceLineFollowsTheBalanceWhileOpen)
{
    SetDiamonds(5);
    Open();
    EXPECT_NE(DiamondLine().find("<sprite=1>30"), std::string::npos) << DiamondLine();
    EXPECT_NE(DiamondLine().find("<sprite=1>5"), std::string::npos) << DiamondLine();
    SetDiamonds(45);
    // No game time passes after the change, so the label has to follow within the currency change
    // itself.
    EXPECT_NE(DiamondLine().find("<sprite=1>45"), std::string::npos) << DiamondLine();
}

TEST_F(MessageFailViewTest, DecliningShowsTheFailResultWhileTheBackgroundOnlyCloses)
{
    Open();
    game.Click(root, "Background");
    game.Run(0.5f);
    EXPECT_FALSE(game.IsOpened("message_fail"));
    EXPECT_FALSE(game.IsOpened("fail"));

    // The decline comes second because it leaves the fail view open, which would spoil the check
    // that the background does not open it.
    Open();
    game.Click(root, "Popup/CloseButton");
    game.Run(0.5f);
    EXPECT_FALSE(game.IsOpened("message_fail"));
    EXPECT_TRUE(game.IsOpened("fail"));
}

} // namespace
