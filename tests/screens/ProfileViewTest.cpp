/*
 * Tests the profile popup, where a player buys and selects pictures and edits a name, and the
 * client details popup, with its number formatting and its hidden facts. Profile tests find an
 * unowned picture by currency, tap its cell and follow the purchase through the shared message
 * view into PlayerCurrency and PlayerInfo. The name and formatting tests call the view's methods
 * directly with tables of inputs. Each test that needs a game boots its own, so purchases do not
 * carry over.
 */
#include "screens/ProfileView.h"

#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "foundation/content/ClientData.h"
#include "foundation/content/Localize.h"
#include "foundation/content/ProfileData.h"
#include "play/ClientManager.h"
#include "progress/PlayerCollection.h"
#include "progress/PlayerCurrency.h"
#include "progress/PlayerInfo.h"
#include "progress/ProfileManager.h"
#include "screens/ClientDetailsView.h"
#include "screens/cells/ProfileCell.h"
#include "support/ScreenScene.h"

#include <gtest/gtest.h>

using testing_support::ScreenScene;

namespace {

using morsel::CurrencyType;

struct ProfileViewTest : ::testing::Test
{
    ScreenScene game;
    morsel::PlayerInfo& info = *morsel::PlayerData::Part<morsel::PlayerInfo>();
    morsel::PlayerCurrency& currency = *morsel::PlayerData::Part<morsel::PlayerCurrency>();

    void Open()
    {
        morsel::UIManager::Instance()->OpenViewAdditive("profile");
        game.Run(0.5f);
    }
    static morsel::ProfileView& View() { return ScreenScene::ViewAs<morsel::ProfileView>("profile"); }
    // Gives the first picture priced in this currency that the player does not own, or null when
    // there is none, which is why callers assert on it before use.
    static morsel::ProfileCell* CellPricedIn(CurrencyType type)
    {
        for (auto* cell : View().Cells())
            if (cell->Data()->CurrencyType == type &&
                !morsel::PlayerData::Part<morsel::PlayerCollection>()->HasProfile(cell->Data()->Id))
                return cell;
        return nullptr;
    }
    std::string MessageText() const
    {
        return ScreenScene::At("message", "Popup/Text").Require<engine::Label>().Text();
    }
};

// No currency is added here: the test relies on a new player's balance being too low for either
// picture.
TEST_F(ProfileViewTest, APictureTooDearInCoinsSaysSoAndOneInDiamondsOffersTheShop)
{
    Open();
    ASSERT_EQ(View().Cells().size(), morsel::ProfileManager::Instance()->AllProfiles().size());
    struct Case
    {
        CurrencyType currency;
        // Whether the confirm button's container shows: it does for the shop offer in diamonds and
        // not for the plain notice in coins.
        bool confirm;
    };
    for (const Case c : {Case{CurrencyType::COIN, false}, Case{CurrencyType::DIAMOND, true}}) {
        morsel::ProfileCell* cell = CellPricedIn(c.currency);
        ASSERT_NE(cell, nullptr);
        game.TapOn(cell->GetObject());
        game.Run(0.5f);
        ASSERT_TRUE(ScreenScene::IsShown("message"));
        EXPECT_EQ(ScreenScene::At("message", "Popup/BottomButtons/ConfirmButtonContainer").ActiveSelf(),
                  c.confirm);
        morsel::UIManager::Instance()->CloseView("message");
        game.Run(0.5f);
    }
}

TEST_F(ProfileViewTest, BuyingAPictureSpendsItsPriceSelectsItAndLiftsItsLock)
{
    Open();
    morsel::ProfileCell* cell = CellPricedIn(CurrencyType::COIN);
    ASSERT_NE(cell, nullptr);
    // Exactly 5 must be left after paying, so this also relies on the player starting with no
    // coins. At a price of 100 the balance goes to 105, then back to 5.
    currency.Add(CurrencyType::COIN, cell->Data()->Cost + 5);
    game.TapOn(cell->GetObject());
    game.Run(0.5f);
    game.TapOn("message", "Popup/BottomButtons/ConfirmButtonContainer/ConfirmButton");
    game.Run(0.5f);
    EXPECT_EQ(currency.Get(CurrencyType::COIN), 5);
    EXPECT_EQ(info.SelectedProfile(), cell->Data()->Id);
    EXPECT_FALSE(cell->GetObject().Get("Mask/LockOverlay").ActiveSelf());
    EXPECT_TRUE(cell->GetObject().Get("Highlight").ActiveSelf());

    // Taken after the purchase, so its own haptics are left out; a tap on the picture already
    // selected must add none.
    const auto haptics = game.services.HapticsRecord().Played().size();
    game.TapOn(cell->GetObject());
    EXPECT_EQ(game.services.HapticsRecord().Played().size(), haptics) << "the chosen picture ignores a tap";
}

TEST_F(ProfileViewTest, APictureGrantedElsewhereLosesItsLockAtTheNextOpening)
{
    Open();
    // The pointer is used again after the popup has been closed and reopened, so the test needs
    // the view to keep its cells rather than build new ones.
    morsel::ProfileCell* cell = CellPricedIn(CurrencyType::DIAMOND);
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(cell->GetObject().Get("LockIcon").ActiveSelf());
    morsel::UIManager::Instance()->CloseView("profile");
    game.Run(0.6f);
    // Despite its name, GetProfile gives the picture to the player. It is called while the popup
    // is closed, so the lock can come off only when the view refreshes on opening.
    morsel::PlayerData::Part<morsel::PlayerCollection>()->GetProfile(cell->Data()->Id);
    Open();
    EXPECT_FALSE(cell->GetObject().Get("LockIcon").ActiveSelf());
    EXPECT_FALSE(cell->GetObject().Get("Mask/LockOverlay").ActiveSelf());
}

TEST_F(ProfileViewTest, ANameIsTrimmedAndOnlyANewOneIsKept)
{
    Open();
    auto& field = ScreenScene::At("profile", "Popup/NameInputField").Require<engine::InputField>();
    const std::string before = info.PlayerName();
    struct Case
    {
        const char* typed;
        std::string kept;
    };
    // The cases run in order on one player. Blank input keeps the name from before, and the third
    // case repeats the second's result. The fourth is cut to 16 characters, counted as letters and
    // not bytes, since its É and ï take two bytes each in UTF-8. The last shows that trimming
    // precedes the cut: otherwise its four leading spaces would use up part of the 16.
    for (const Case& c :
         {Case{"   ", before}, Case{"  <b>Zoé</b> {0} ", "<b>Zoé</b> {0}"},
          Case{"<b>Zoé</b> {0}", "<b>Zoé</b> {0}"}, Case{"Chef Éloïse Martin-Dupont", "Chef Éloïse Mart"},
          Case{"    Wwwwwwwwwwwwwwww ", "Wwwwwwwwwwwwwwww"}}) {
        View().OnNameInputChanged(c.typed);
        EXPECT_EQ(info.PlayerName(), c.kept) << c.typed;
        // The field must show the name that was kept, not what was typed, so a blank entry brings
        // the old name back.
        EXPECT_EQ(field.Text(), c.kept);
    }
    // Entered again because the last case above left another name in place.
    View().OnNameInputChanged("<b>Zoé</b> {0}");
    const auto& shown = ScreenScene::At("profile", "Popup/NameInputField/Label").Require<engine::Label>();
    EXPECT_EQ(shown.Text(), "<b>Zoé</b> {0}");
    EXPECT_FALSE(shown.IsRichText()) << "the name is shown as typed, tags and braces included";
}

TEST(ClientDetailsViewTest, CountdownBonusesRoundHalfToEvenAndHardModeTakesOne)
{
    struct Case
    {
        float modifier;
        bool hard;
        const char* text;
    };
    // The bonus is rounded first, halves going to the even number: 1.5 and 2.5 both give 2. Hard
    // mode then takes one: 2.5 becomes 2, then +1, whereas taking one first would leave 1.5 and
    // round to +2. In the same way 0.4 becomes 0, then -1. A bonus of zero drops the brackets.
    for (const Case c : {Case{1.5f, false, "4(+2)"}, Case{2.5f, false, "4(+2)"}, Case{2.5f, true, "4(+1)"},
                         Case{0.4f, true, "4(-1)"}, Case{0, false, "4"}})
        EXPECT_EQ(morsel::ClientDetailsView::AttackCountdownText(4, c.modifier, c.hard), c.text)
            << c.modifier;
    // Here 2.5 rounds up to 3, unlike the countdown. Hard mode doubles before rounding, giving 5;
    // doubling the rounded 3 would give 6.
    EXPECT_EQ(morsel::ClientDetailsView::Hunger(2.5f, 0, false), 3);
    EXPECT_EQ(morsel::ClientDetailsView::Hunger(2.5f, 0, true), 5);
    EXPECT_EQ(morsel::ClientDetailsView::Hunger(2, 5, false), 1) << "at least one";
}

TEST(ClientDetailsViewTest, AClientNeverMetKeepsItsSecretsButNotWhereItLives)
{
    ScreenScene game;
    // Nothing has recorded a meeting with this client in the new game, so the popup opens in its
    // unknown state.
    const auto client = morsel::ClientManager::Instance()->AllClients().front();
    morsel::UIManager::Instance()->OpenViewAdditive("client_details", client);
    game.Run(0.5f);
    auto text = [](const char* path) {
        return ScreenScene::At("client_details", std::string("Popup/") + path)
            .Require<engine::Label>()
            .Text();
    };
    EXPECT_EQ(text("Name"), "?");
    EXPECT_EQ(text("InfoContainer/HungerContainer/Value"), "?");
    // The number of encounters is a true zero rather than a secret, so it is shown as it is.
    EXPECT_EQ(text("InfoContainer/EncounterContainer/Value"), "0");
    EXPECT_EQ(text("DescriptionContainer/DescriptionContainer/Value"), "?");
    EXPECT_EQ(text("DescriptionContainer/EffectContainer/Value"), "?");
    EXPECT_NE(text("LocationContainer/Value"), "?");
    EXPECT_TRUE(ScreenScene::At("client_details", "Popup/ClientProfile/UnknownText").ActiveSelf());
}

} // namespace
