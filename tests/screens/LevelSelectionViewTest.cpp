/*
 * Checks the level selection popup through the real screens: which card opens, what playing costs,
 * what a card previews and how hard mode changes the list. Most tests first set the player's
 * progress or purse, then open the popup from the home screen's play button, and read the result
 * from the cards, the purse and the recorded services. The order matters, since the popup picks
 * the card to expand from the progress it finds on opening. The card layout test builds its own
 * scenes instead, one for each language.
 */
#include "screens/LevelSelectionView.h"

#include "engine/ui/Label.h"
#include "foundation/content/LevelData.h"
#include "foundation/content/WorldData.h"
#include "foundation/content/WorldEffectUtils.h"
#include "foundation/presentation/UIManager.h"
#include "play/LevelManager.h"
#include "progress/PlayerCurrency.h"
#include "progress/PlayerData.h"
#include "progress/PlayerInfo.h"
#include "screens/cells/ClientProfileCell.h"
#include "screens/cells/LevelSelectionCell.h"
#include "support/ScreenScene.h"

#include <algorithm>
#include <gtest/gtest.h>

using namespace morsel;
using testing_support::ScreenScene;

namespace {

// Each test gets its own fixture, and so its own ScreenScene; progress and energy set by one test
// are not meant to reach the next.
struct LevelSelectionViewTest : ::testing::Test
{
    ScreenScene game;

    void SetUp() override
    {
        // OpenByTouch taps a button of the home view, so home has to be on show first. A failure
        // here keeps the test body from running.
        ASSERT_TRUE(game.Show("home"));
        // The play test reads the recorded events, so collection is turned on before anything is
        // tapped.
        game.services.AnalyticsRecord().SetCollectionEnabled(true);
    }
    LevelSelectionView& Selection() { return ScreenScene::ViewAs<LevelSelectionView>("level_selection"); }
    PlayerCurrency& Purse() { return *PlayerData::Part<PlayerCurrency>(); }
    // Goes through the home button as a player would, so the popup gets its world from the home
    // screen and not from the test.
    bool OpenByTouch() { return game.TapUntilShown("home", "SafeArea/PlayButton", "level_selection"); }
};

TEST_F(LevelSelectionViewTest, TheHomePlayButtonListsTheWorldsLevelsWithTheNextToBeatExpanded)
{
    ASSERT_TRUE(OpenByTouch());
    const auto world = LevelManager::Instance()->CurrentWorld();
    const auto& cells = Selection().Cells();
    ASSERT_EQ(cells.size(), world->Levels.size());
    for (std::size_t i = 0; i < cells.size(); ++i) {
        // Cards and levels match one for one and in the same order; the index is used for both
        // from here on.
        EXPECT_EQ(cells[i]->Level()->Id, world->Levels[i]->Id);
        // Nothing is won yet, so the first level is the next to beat and the only card open: 450
        // high, against 125 for a closed one.
        EXPECT_EQ(cells[i]->IsExpanded(), i == 0) << i;
        EXPECT_FLOAT_EQ(cells[i]->Rect().SizeDelta().y, i == 0 ? 450 : 125) << i;
        if (i > 0) { // the cards stand one under the other, the last one too
            // Corner 0 is at the bottom and corner 1 at the top, with y growing upwards: the top
            // of each card must be lower than the bottom of the card before it.
            EXPECT_LT(cells[i]->Rect().WorldCorners()[1].y, cells[i - 1]->Rect().WorldCorners()[0].y) << i;
        }
    }
    EXPECT_EQ(cells[0]->GetObject().Get<engine::Label>("TitleText").Text(), world->Levels[0]->Name);
    // The button carries the price of a try, one point of energy, the same point the play test
    // sees spent.
    EXPECT_EQ(cells[0]->GetObject().Get<engine::Label>("PlayButton/Text").Text(), "<sprite=2>1");
    EXPECT_TRUE(game.Picture("level_selection-en"));
}

TEST_F(LevelSelectionViewTest, PlayingSpendsTheEnergyOpensTheLevelAndReportsItsStart)
{
    // Makes sure there is energy to spend; the check below compares with the amount read after
    // this, so the starting amount does not matter.
    Purse().Add(CurrencyType::ENERGY, 5);
    const int energy = Purse().Get(CurrencyType::ENERGY);
    ASSERT_TRUE(OpenByTouch());
    const LevelSelectionCell& first = *Selection().Cells().front();
    game.TapOn(first.GetObject().Get("PlayButton"));
    game.Run(0.5f);
    EXPECT_EQ(Purse().Get(CurrencyType::ENERGY), energy - 1);
    EXPECT_FALSE(ScreenScene::View("level_selection")->IsOpened());
    const auto& events = game.services.AnalyticsRecord().Events();
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back().name, "level_start");
    // The level's id has to be the first parameter and a string, or at and std::get throw. The
    // card is read after its popup has closed, so closing must not destroy it.
    EXPECT_EQ(std::get<std::string>(events.back().parameters.at(0).value), first.Level()->Id);
}

TEST_F(LevelSelectionViewTest, WithoutEnergyTheOfferOpensOverTheCardsAndNothingIsSpent)
{
    // Adding the negated amount empties the purse whatever it held.
    Purse().Add(CurrencyType::ENERGY, -Purse().Get(CurrencyType::ENERGY));
    ASSERT_TRUE(OpenByTouch());
    game.TapOn(Selection().Cells().front()->GetObject().Get("PlayButton"));
    ASSERT_TRUE(game.RunUntil([] { return ScreenScene::IsShown("message_energy"); }, 3));
    // The offer is laid over the cards and does not replace them, so the player is back at the
    // same list when it closes.
    EXPECT_TRUE(ScreenScene::IsShown("level_selection"));
    EXPECT_EQ(Purse().Get(CurrencyType::ENERGY), 0);
    EXPECT_TRUE(game.Picture("message_energy-en"));

    // Diamonds buy five points; the offer closes and the level waits for the player.
    Purse().Add(CurrencyType::DIAMOND, 60);
    // Only this part of the label is looked for, so the words around it may change.
    EXPECT_NE(ScreenScene::At("message_energy", "Popup/DiamondButton/Text")
                  .Require<engine::Label>()
                  .Text()
                  .find("<sprite=1>60"),
              std::string::npos);
    game.TapOn("message_energy", "Popup/DiamondButton");
    game.Run(0.5f);
    EXPECT_EQ(Purse().Get(CurrencyType::DIAMOND), 10);
    // Exactly five: buying does not start the level that was tapped, or one point would be gone
    // already.
    EXPECT_EQ(Purse().Get(CurrencyType::ENERGY), 5);
    EXPECT_FALSE(ScreenScene::View("message_energy")->IsOpened());
    EXPECT_TRUE(ScreenScene::IsShown("level_selection"));
}

TEST_F(LevelSelectionViewTest, ExpandingACardCollapsesTheOpenOneAndAnOpenCardIgnoresTaps)
{
    PlayerInfo& info = *PlayerData::Part<PlayerInfo>();
    const auto world = LevelManager::Instance()->CurrentWorld();
    ASSERT_GE(world->Levels.size(), 3u);
    // The first level won and the last index moved to the second: the popup should now open on
    // card 1 and mark card 0 complete.
    info.CompletedLevels().push_back(world->Levels[0]->Id);
    info.SetLastLevelIndex(1);
    ASSERT_TRUE(OpenByTouch());
    auto& cells = Selection().Cells();
    EXPECT_TRUE(cells[1]->IsExpanded());
    EXPECT_TRUE(cells[0]->GetObject().Get("CompleteImage").ActiveSelf());
    // The next level to beat is snapped to the top: the one before it lies above, out of view.
    cells[0]->OnCellClick();
    game.Run(0.3f);
    EXPECT_TRUE(cells[0]->IsExpanded());
    EXPECT_FALSE(cells[1]->IsExpanded());
    EXPECT_FLOAT_EQ(cells[1]->Rect().SizeDelta().y, 125);
    // Counted after the first tap has had its effect, so that a second tap that is ignored leaves
    // the count as it is. The expanded state alone would not tell an ignored tap from one that
    // opened the card again.
    const auto haptics = game.services.HapticsRecord().Played().size();
    cells[0]->OnCellClick();
    game.Run(0.3f);
    EXPECT_TRUE(cells[0]->IsExpanded());
    EXPECT_EQ(game.services.HapticsRecord().Played().size(), haptics) << "an open card ignores the tap";
}

TEST_F(LevelSelectionViewTest, ACardPreviewsSixClientsAtMostWithTheBossAndAMarkForMore)
{
    // One crowd to preview and what the card should show for it; clients may not exceed the seven
    // ids listed below.
    struct Case
    {
        int clients;
        int bosses;
        int portraits; // the boss included
        bool more;
    };
    const std::vector<std::string> ids{"01_01_hen",  "01_02_rabbit", "01_03_snail", "01_04_mole",
                                       "01_05_frog", "02_01_mouse",  "02_02_fox"};
    ASSERT_TRUE(OpenByTouch());
    LevelSelectionCell& card = *Selection().Cells().front();
    // Five clients and a boss fill the six places exactly, so there is no mark. With six and a
    // boss, one client gives way and the mark appears; the third case does the same without a
    // boss.
    for (const Case& item : {Case{5, 1, 6, false}, Case{6, 1, 6, true}, Case{7, 0, 6, true}}) {
        const std::vector<std::string> clients(ids.begin(), ids.begin() + item.clients);
        // Round brackets matter: this is a count and a value, so 0 gives an empty list and 1 a
        // single boss.
        const std::vector<std::string> bosses(item.bosses, "01_06_bull");
        auto level = std::make_shared<LevelData>("preview", "Preview",
                                                 std::vector<IngredientType>{IngredientType::CEREAL}, 5, 20,
                                                 clients, bosses, 0, false, 0);
        // The same card is set up again for each case, so Setup has to clear the row first;
        // otherwise the portraits of earlier cases would be counted too.
        card.Setup(level, false, {});
        const engine::Object& row = card.GetObject().Get("ClientContainer");
        int portraits = 0;
        bool more = false;
        for (std::size_t i = 0; i < row.ChildCount(); ++i) {
            portraits += row.Child(i).GetComponent<ClientProfileCell>() ? 1 : 0;
            // The mark is told from the portraits by its pool id, and Require expects every child
            // of the row to come with a Poolable.
            more = more || row.Child(i).Require<Poolable>().GetPoolId() == "more_clients_cell";
        }
        EXPECT_EQ(portraits, item.portraits) << item.clients << "+" << item.bosses;
        EXPECT_EQ(more, item.more) << item.clients << "+" << item.bosses;
        // The number does not follow the list of ids: seven clients listed and no boss still read
        // 5 clients, and one boss makes it 6.
        EXPECT_EQ(card.GetObject().Get<engine::Label>("GoalsContainer/ClientsText").Text(),
                  fmt::format("{} clients", 5 + item.bosses));
    }
}

// A crowded card, in a world with an effect, in both languages: every part of it stands in its
// own band, the portraits and the mark for more fit their row, and the label of a client not met
// yet fits its portrait.
TEST(LevelSelectionCardTest, ACrowdedCardKeepsItsPartsApartAndItsLabelsInside)
{
    // Both read world corners, so parts with different parents can be compared directly.
    const auto bottom = [](const engine::Object& object) { return object.Rect().WorldCorners()[0].y; };
    const auto top = [](const engine::Object& object) { return object.Rect().WorldCorners()[1].y; };
    for (const char* language : {"en", "fr"}) {
        ScreenScene game({.language = language});
        ASSERT_TRUE(game.Show("home"));
        LevelManager& levels = *LevelManager::Instance();
        // The effect line is one of the bands to check, so the world must have an effect; any such
        // world will do.
        const auto world = std::ranges::find_if(
            levels.Worlds(), [](const auto& candidate) { return candidate->Effect != WorldEffect::NONE; });
        ASSERT_NE(world, levels.Worlds().end());
        levels.SetCurrentWorld(**world);
        UIManager::Instance()->OpenViewAdditive("level_selection", world->get());
        ASSERT_TRUE(game.RunUntil([] { return ScreenScene::IsShown("level_selection"); }, 3));
        LevelSelectionCell& card =
            *ScreenScene::ViewAs<LevelSelectionView>("level_selection").Cells().front();
        const std::vector<std::string> clients{"01_01_hen",  "01_02_rabbit", "01_03_snail",
                                               "01_04_mole", "01_05_frog",   "02_01_mouse"};
        card.Setup(std::make_shared<LevelData>(
                       "crowded", "Crowded",
                       std::vector<IngredientType>{IngredientType::CEREAL, IngredientType::PLANT,
                                                   IngredientType::DAIRY, IngredientType::CONFECTION},
                       5, 20, clients, std::vector<std::string>{"01_06_bull"}, 0, false, 0),
                   false, {});
        // The positions are read right after this with no frame run between, so the open layout
        // must be in place when Expand returns.
        card.Expand(true, true);
        const engine::Object& object = card.GetObject();
        const engine::Object& row = object.Get("ClientContainer");
        // From the top down: title, ingredients, clients, effect, play button. Each may touch the
        // one above, with one unit allowed for rounding, but not run into it.
        EXPECT_LT(top(object.Get("IngredientsContainer")), bottom(object.Get("TitleText")) + 1) << language;
        EXPECT_LT(top(row), bottom(object.Get("IngredientsContainer")) + 1) << language;
        EXPECT_LT(top(object.Get("EffectText")), bottom(row) + 1) << language;
        EXPECT_LT(top(object.Get("PlayButton")), bottom(object.Get("EffectText")) + 1) << language;
        // Six clients and the boss make seven, one over the limit of six portraits, so the sixth
        // client is replaced by the mark.
        ASSERT_EQ(row.ChildCount(), 7u) << "five clients, the boss and the mark for more";
        for (std::size_t i = 0; i < row.ChildCount(); ++i) {
            EXPECT_LE(row.Child(i).Rect().WorldCorners()[2].x, row.Rect().WorldCorners()[2].x + 1) << i;
            // Not every child has this mark: Find gives null for those without it, and they are
            // only checked for width above.
            if (const engine::Object* unknown = row.Child(i).Find("UnknownText")) {
                auto& label = unknown->Get<engine::Label>("Label");
                EXPECT_LE(label.PreferredSize().x, label.Rect().Size().x + 1) << language << " " << i;
                EXPECT_LE(label.PreferredSize().y, label.Rect().Size().y + 1) << language << " " << i;
                EXPECT_LT(unknown->Rect().Size().y, 0.45f * row.Child(i).Rect().Size().y)
                    << "the unknown mark leaves the silhouette whole";
            }
        }
    }
}

TEST_F(LevelSelectionViewTest, HardModeOnceTheWorldIsWonRebuildsTheCardsForIt)
{
    PlayerInfo& info = *PlayerData::Part<PlayerInfo>();
    const auto world = LevelManager::Instance()->CurrentWorld();
    // Every level of the world is won and the last world index moves on, which is the state in
    // which the difficulty button is used here.
    for (const auto& level : world->Levels)
        info.CompletedLevels().push_back(level->Id);
    info.SetLastWorldIndex(1);
    ASSERT_TRUE(OpenByTouch());
    EXPECT_TRUE(Selection().Cells().back()->IsExpanded()) << "every level won: the last one opens";
    game.TapOn("level_selection", "Popup/DifficultyButton");
    // The choice is kept in the player's progress by world id, and the level manager must agree
    // with it.
    EXPECT_TRUE(info.IsHardModeSelected(world->Id));
    EXPECT_TRUE(LevelManager::Instance()->IsHardMode());
    EXPECT_TRUE(ScreenScene::At("level_selection", "Popup/DifficultyButton/HardText").ActiveSelf());
    // Looked up again after the switch, since the cards are rebuilt; one held from before might no
    // longer be in the list.
    const LevelSelectionCell& first = *Selection().Cells().front();
    EXPECT_TRUE(first.IsExpanded()) << "no hard level is won yet";
    EXPECT_FALSE(first.GetObject().Get("CompleteImage").ActiveSelf());
    EXPECT_EQ(first.GetObject().Get<engine::Label>("GoalsContainer/TurnsText").Color(),
              glm::vec4(1, 1, 1, 1));
}

} // namespace
