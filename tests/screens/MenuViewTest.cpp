/*
 * Checks the menu popup and the ingredient details it opens: the recap with a row for each type,
 * the selection page reached from a row, and equipping from the details. Control goes from recap
 * to selection to details and back, and the game manager's equippable flag follows the selection
 * page, which decides whether the details offer the equip button. What is equipped is read from
 * PlayerMenu, and what is owned from PlayerCollection.
 */
#include "screens/MenuView.h"

#include "engine/ui/Label.h"
#include "foundation/boot/GameManager.h"
#include "foundation/content/IngredientData.h"
#include "play/IngredientManager.h"
#include "progress/PlayerCollection.h"
#include "progress/PlayerMenu.h"
#include "screens/MenuSelectionView.h"
#include "screens/cells/IngredientSelectionCell.h"
#include "screens/cells/MenuCell.h"
#include "support/ScreenScene.h"

#include <gtest/gtest.h>

using testing_support::ScreenScene;

namespace {

using morsel::IngredientType;

// The order of the members matters: menu and collection are looked up as the fixture is built, so
// game has to be declared before them for the player's data to exist.
struct MenuViewTest : ::testing::Test
{
    ScreenScene game;
    morsel::PlayerMenu& menu = *morsel::PlayerData::Part<morsel::PlayerMenu>();
    morsel::PlayerCollection& collection = *morsel::PlayerData::Part<morsel::PlayerCollection>();

    void Open()
    {
        morsel::UIManager::Instance()->OpenViewAdditive("menu");
        game.Run(0.5f);
    }
    // The path is appended as it is, so a non-empty one must begin with a slash.
    static engine::Object& Recap(const char* path = "")
    {
        return ScreenScene::At("menu", std::string("Popup/Content/MenuRecapView/Content") + path);
    }
    static morsel::MenuSelectionView& Selection()
    {
        return ScreenScene::At("menu", "Popup/Content/MenuSelectionView")
            .Require<morsel::MenuSelectionView>();
    }
    // A tap on the shade, beside the popup.
    void TapOutside()
    {
        game.host.Tap({20, 20});
        game.host.Frame();
    }
    static bool Equippable() { return morsel::GameManager::Instance()->IsIngredientEquippable(); }
    // Opens the selection page of the row of that type.
    void ChooseType(IngredientType type)
    {
        // The separators among the children have no MenuCell and are passed over. If no row has
        // that type nothing is tapped, and the recap stays on show.
        for (std::size_t i = 0; i < Recap().ChildCount(); ++i)
            if (auto* cell = Recap().Child(i).GetComponent<morsel::MenuCell>();
                cell && cell->IngredientType() == type)
                game.TapOn(cell->GetObject());
        game.Run(0.5f);
    }
};

TEST_F(MenuViewTest, ARowShowsOnlyForATypeWithAnIngredientAndItsSeparatorFollowsIt)
{
    const auto cereal = menu.GetIngredient(IngredientType::CEREAL);
    ASSERT_NE(cereal, nullptr) << "a new player cooks with the starting ingredients";
    Open();
    // Rows and separators alternate: row, separator, row...
    std::vector<bool> shown;
    for (std::size_t i = 0; i < Recap().ChildCount(); ++i)
        shown.push_back(Recap().Child(i).ActiveSelf());
    // Rows have even places and separators odd ones, so with i at 0, separator 1 is compared with
    // row 2: a hidden row must not leave its separator behind.
    for (std::size_t i = 0; i + 1 < shown.size(); i += 2)
        EXPECT_EQ(shown[i + 1], shown[i + 2]) << "separator " << i / 2 << " follows the row after it";
    EXPECT_EQ(Recap().Child(0).Get<engine::Label>("Name").Text(), cereal->Name);
}

// The recap closes up under the rows it shows, whatever their number; the selection page has the
// full height for its grid, and going back closes the popup up again.
TEST_F(MenuViewTest, TheRecapPopupClosesUpUnderItsRows)
{
    Open();
    const engine::RectTransform& popup = ScreenScene::At("menu", "Popup").Rect();
    // Measures the gap between the lowest visible row and the popup's bottom edge. The search
    // starts at the popup's top, so any row inside lowers it, and dividing by the scale gives the
    // popup's own units, so the limit of 120 holds at any screen size.
    const auto emptyUnderRows = [&] {
        float lowest = popup.WorldCorners()[1].y;
        std::size_t rows = 0;
        for (std::size_t i = 0; i < Recap().ChildCount(); ++i)
            if (Recap().Child(i).ActiveSelf() && Recap().Child(i).GetComponent<morsel::MenuCell>()) {
                lowest = std::min(lowest, Recap().Child(i).Rect().WorldCorners()[0].y);
                ++rows;
            }
        EXPECT_GT(rows, 0u);
        return (lowest - popup.WorldCorners()[0].y) / popup.LossyScale().y;
    };
    const float recapHeight = popup.Size().y;
    EXPECT_GT(emptyUnderRows(), 0) << "the last row stays inside the popup";
    EXPECT_LT(emptyUnderRows(), 120) << "no empty band under the rows";

    ChooseType(IngredientType::CEREAL);
    EXPECT_GE(popup.Size().y, recapHeight);
    const float selectionHeight = popup.Size().y;
    game.TapOn("menu", "Popup/PreviousButton");
    game.Run(0.5f);
    // Exactly the first height again, so nothing of the selection page's size is left behind.
    EXPECT_FLOAT_EQ(popup.Size().y, recapHeight);
    EXPECT_LE(recapHeight, selectionHeight);
}

TEST_F(MenuViewTest, EquippingFromTheDetailsMovesTheHighlightAndThePreviousButtonRebuildsTheRecap)
{
    const auto& manager = *morsel::IngredientManager::Instance();
    std::shared_ptr<const morsel::IngredientData> other;
    // A cereal not owned yet cannot be the one already equipped, so equipping it is sure to change
    // something.
    for (const auto& ingredient : manager.GetIngredientsForType(IngredientType::CEREAL, false))
        if (!collection.HasIngredient(ingredient->Id)) {
            other = ingredient;
            break;
        }
    ASSERT_NE(other, nullptr);
    // This also brings the ingredient into the collection: it was not owned before, and the grid
    // is expected to show owned ones only.
    collection.IncreaseIngredientXp(other->Id, 500); // the most experienced comes first
    Open();
    EXPECT_FALSE(Equippable());
    ChooseType(IngredientType::CEREAL);
    EXPECT_TRUE(Equippable()) << "only while the selection page is on show";
    ASSERT_FALSE(Selection().Cells().empty());
    // Kept across the equipping and compared by address further down, which would fail if the grid
    // were rebuilt instead of updated.
    morsel::IngredientSelectionCell* first = Selection().Cells().front();
    EXPECT_EQ(first->Ingredient()->Id, other->Id);
    EXPECT_FALSE(first->GetObject().Get("Highlight").ActiveSelf());
    for (const auto* cell : Selection().Cells())
        EXPECT_TRUE(collection.HasIngredient(cell->Ingredient()->Id)) << "owned ingredients only";

    game.TapOn(first->GetObject());
    game.Run(0.5f);
    ASSERT_TRUE(ScreenScene::IsShown("ingredient_details"));
    EXPECT_TRUE(
        ScreenScene::At("ingredient_details", "Popup/BottomButtons/EquipButtonContainer").ActiveSelf());
    game.TapOn("ingredient_details", "Popup/BottomButtons/EquipButtonContainer/EquipButton");
    game.Run(0.5f);
    EXPECT_EQ(menu.GetIngredient(IngredientType::CEREAL)->Id, other->Id);
    EXPECT_TRUE(first->GetObject().Get("Highlight").ActiveSelf()) << "the highlight moved, the grid stayed";
    EXPECT_EQ(Selection().Cells().front(), first);

    // The same tap is made twice in this test: here, with the selection page up, the menu must
    // stay open, and after the return to the recap it must close.
    TapOutside();
    game.Run(0.3f);
    EXPECT_TRUE(ScreenScene::View("menu")->IsOpened()) << "the background does not close the selection page";
    game.TapOn("menu", "Popup/PreviousButton");
    game.Run(0.5f);
    EXPECT_FALSE(Equippable());
    // The recap was built before the change, so the new name shows that going back builds it
    // again.
    EXPECT_EQ(Recap().Child(0).Get<engine::Label>("Name").Text(), other->Name);
    TapOutside();
    game.Run(0.5f);
    EXPECT_FALSE(ScreenScene::View("menu")->IsOpened());
}

TEST(IngredientDetailsViewTest, OutsideTheMenuThereIsNoEquipButtonAndAnUnknownIngredientIsHidden)
{
    ScreenScene game;
    auto& collection = *morsel::PlayerData::Part<morsel::PlayerCollection>();
    std::shared_ptr<const morsel::IngredientData> locked;
    for (const auto& ingredient : morsel::IngredientManager::Instance()->AllIngredients())
        if (!collection.HasIngredient(ingredient->Id))
            locked = ingredient;
    // Opened without the menu, so no selection page is up and the equip button must be hidden.
    morsel::UIManager::Instance()->OpenViewAdditive("ingredient_details", locked);
    game.Run(0.5f);
    EXPECT_FALSE(
        ScreenScene::At("ingredient_details", "Popup/BottomButtons/EquipButtonContainer").ActiveSelf());
    EXPECT_EQ(ScreenScene::At("ingredient_details", "Popup/Name").Require<engine::Label>().Text(), "?");
    EXPECT_EQ(ScreenScene::At("ingredient_details", "Popup/DescriptionContainer/DescriptionText")
                  .Require<engine::Label>()
                  .Text(),
              "?");
    // Only the texts give way to a question mark; the gauge and the category stay visible for an
    // ingredient not owned.
    EXPECT_TRUE(ScreenScene::At("ingredient_details", "Popup/LevelGauge").ActiveSelf());
    EXPECT_TRUE(ScreenScene::At("ingredient_details", "Popup/CategoryImage").ActiveSelf());
}

} // namespace
