/*
 * Drives the collection popup as a player would, with taps and elapsed time, and compares its
 * cells with the player's collection. Tests change the collection first and open the popup
 * afterwards, so that the cells are filled from the new state. Cells and tabs are found by their
 * object paths, and the haptics record serves as evidence that a tap was accepted. Time has to run
 * after opening, closing or switching, because these are animated.
 */
#include "screens/CollectionView.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/content/ClientData.h"
#include "foundation/content/IngredientData.h"
#include "play/ClientManager.h"
#include "play/IngredientManager.h"
#include "progress/PlayerCollection.h"
#include "screens/cells/ClientProfileCell.h"
#include "screens/cells/IngredientProfileCell.h"
#include "support/ScreenScene.h"

#include <algorithm>
#include <gtest/gtest.h>

using testing_support::ScreenScene;

namespace {

using morsel::PlayerCollection;

// The game is declared before the collection, since the reference is taken from the player data
// that the game sets up.
struct CollectionViewTest : ::testing::Test
{
    ScreenScene game;
    PlayerCollection& collection = *morsel::PlayerData::Part<PlayerCollection>();

    void Open()
    {
        morsel::UIManager::Instance()->OpenViewAdditive("collection");
        game.Run(0.5f);
    }
    // Goes through the popup's own button, not the manager, so that whatever the popup does on
    // closing is tested as well.
    void Close()
    {
        game.TapOn("collection", "Popup/CloseButton");
        game.Run(0.5f);
    }
    static engine::Object& Grid(const char* tab)
    {
        return ScreenScene::At("collection", std::string("Popup/TabViews/") + tab +
                                                 "/Content/Scroll View/Viewport/Content");
    }
    // Cells stand in the order of the client list, so an index into that list also finds the cell.
    static morsel::ClientProfileCell& ClientCell(std::size_t index)
    {
        return Grid("ClientsTab").Child(index).Require<morsel::ClientProfileCell>();
    }
    // Searches by id instead of position and skips cells that hold no ingredient. Returns null
    // when nothing matches, so callers check before using the result.
    static morsel::IngredientProfileCell* IngredientCell(const std::string& id)
    {
        std::vector<morsel::IngredientProfileCell*> cells;
        Grid("IngredientsTab").GetComponentsInChildren(cells);
        for (auto* cell : cells)
            if (cell->Ingredient() && cell->Ingredient()->Id == id)
                return cell;
        return nullptr;
    }
};

TEST_F(CollectionViewTest, ClientsShowWhatThePlayerMetAndOwns)
{
    const auto& clients = morsel::ClientManager::Instance()->AllClients();
    // Sets up three states side by side: client 0 is never met, client 1 is met, and client 2 is
    // met and has its card.
    collection.EncounterClient(clients[1]->Id);
    collection.EncounterClient(clients[2]->Id);
    collection.AddClientCard(clients[2]->Id);
    Open();
    EXPECT_EQ(Grid("ClientsTab").ChildCount(), clients.size()) << "every client, in file order";
    struct Case
    {
        std::size_t index;
        bool silhouette;
        bool card;
    };
    for (const Case c : {Case{0, true, false}, Case{1, false, false}, Case{2, false, true}}) {
        engine::Object& cell = ClientCell(c.index).GetObject();
        // An unmet client keeps its picture but is tinted opaque black, which leaves the outline.
        EXPECT_EQ(cell.Get<engine::Image>("ClientImage").Color() == glm::vec4(0, 0, 0, 1), c.silhouette)
            << c.index;
        EXPECT_EQ(cell.Get("UnknownText").ActiveSelf(), c.silhouette) << c.index;
        EXPECT_EQ(cell.Get("HasCardImage").ActiveSelf(), c.card) << c.index;
    }
}

TEST_F(CollectionViewTest, AnOwnedIngredientShowsItsLevelAndOneNotOwnedShowsNone)
{
    const auto& manager = *morsel::IngredientManager::Instance();
    std::shared_ptr<const morsel::IngredientData> owned, locked;
    // Takes the first two ingredients the player does not have. The first fills one pointer, and
    // as that is then set, the second falls through to the other; ingredients already owned match
    // neither branch.
    for (const auto& ingredient : manager.AllIngredients()) {
        if (!collection.HasIngredient(ingredient->Id) && !owned)
            owned = ingredient;
        else if (!collection.HasIngredient(ingredient->Id) && !locked)
            locked = ingredient;
    }
    // Finds the least experience that reaches level 3 by trying values upwards, so the test does
    // not depend on the numbers of the level curve.
    int xp = 0;
    while (manager.GetIngredientLevel(owned->Id, xp) < 3)
        ++xp;
    collection.IncreaseIngredientXp(owned->Id, xp);
    Open();
    auto* shown = IngredientCell(owned->Id);
    auto* hidden = IngredientCell(locked->Id);
    ASSERT_NE(shown, nullptr);
    ASSERT_NE(hidden, nullptr);
    EXPECT_TRUE(shown->GetObject().Get("LevelContainer").ActiveSelf());
    // The label counts the levels gained above the first, so level 3 reads +2.
    EXPECT_EQ(shown->GetObject().Get<engine::Label>("LevelContainer/Text").Text(), "+2");
    EXPECT_FALSE(hidden->GetObject().Get("LevelContainer").ActiveSelf());
    EXPECT_TRUE(hidden->GetObject().Get("UnknownText").ActiveSelf());
}

TEST_F(CollectionViewTest, TappingTheOtherTabBringsItToTheFrontAndTheSelectedOneDoesNothing)
{
    Open();
    engine::Object& clients = ScreenScene::At("collection", "Popup/TabViews/ClientsTab");
    engine::Object& ingredients = ScreenScene::At("collection", "Popup/TabViews/IngredientsTab");
    EXPECT_EQ(clients.SiblingIndex(), 1) << "the last tab shows first";
    // A count is kept instead of expecting none, as earlier taps may have played some.
    const auto haptics = game.services.HapticsRecord().Played().size();
    game.TapOn("collection", "Popup/TabViews/ClientsTab/TabButton");
    EXPECT_EQ(game.services.HapticsRecord().Played().size(), haptics)
        << "the selected tab ignores its button";

    // Read before the switch, to be compared with the angle after it.
    const float tilt = ingredients.Rect().LocalEulerAngles().z;
    game.TapOn("collection", "Popup/TabViews/IngredientsTab/TabButton");
    game.Run(0.3f);
    EXPECT_EQ(game.services.HapticsRecord().Played().size(), haptics + 1);
    EXPECT_EQ(ingredients.SiblingIndex(), 1) << "drawn over the other";
    // Mirrored angles add up to a full turn or to zero. A tilt of 5 that ends at 355 gives 355 + 5
    // + 360 = 720, and the remainder by 360 is 0. The added 360 keeps the sum from being negative
    // if the angle is reported as -5.
    EXPECT_NEAR(std::fmod(ingredients.Rect().LocalEulerAngles().z + tilt + 360.0f, 360.0f), 0, 0.01f)
        << "its tilt is mirrored";

    // Back and forth faster than a tilt takes: each tilt still ends mirrored, not flattened.
    game.TapOn("collection", "Popup/TabViews/ClientsTab/TabButton");
    // No time runs between the two taps, so this one arrives while the first tilt is still under
    // way.
    game.TapOn("collection", "Popup/TabViews/IngredientsTab/TabButton");
    game.Run(0.3f);
    EXPECT_NEAR(std::fmod(ingredients.Rect().LocalEulerAngles().z + tilt + 360.0f, 360.0f), 0, 0.01f);
}

// The tilts swing the two tab buttons towards each other in one of the two selections: they keep
// a clear gap in both.
TEST_F(CollectionViewTest, TheTabButtonsKeepAGapWhicheverTabIsSelected)
{
    Open();
    // Returns the free space between the two buttons as a share of the button's width, negative
    // when they overlap. With edges at 280 and 300 and a width of 200 it is 0.1, which passes the
    // limit of 0.08.
    const auto gap = [] {
        const auto left =
            ScreenScene::At("collection", "Popup/TabViews/ClientsTab/TabButton").Rect().WorldCorners();
        const auto right =
            ScreenScene::At("collection", "Popup/TabViews/IngredientsTab/TabButton").Rect().WorldCorners();
        const float width = right[2].x - right[1].x;
        float leftmost = right[0].x;
        float rightmost = left[2].x;
        // A tilted button's outermost point can be any of its corners, so all four are compared.
        for (int corner = 0; corner < 4; ++corner) {
            leftmost = std::min(leftmost, right[corner].x);
            rightmost = std::max(rightmost, left[corner].x);
        }
        return (leftmost - rightmost) / width;
    };
    EXPECT_GT(gap(), 0.08f);
    // Selecting the other tab changes the tilts, so the gap is measured again once they have
    // settled.
    game.TapOn("collection", "Popup/TabViews/IngredientsTab/TabButton");
    game.Run(0.5f);
    EXPECT_GT(gap(), 0.08f);
}

TEST_F(CollectionViewTest, NewMarksGoWhenTappedAndAllGoWhenThePopupCloses)
{
    const auto& clients = morsel::ClientManager::Instance()->AllClients();
    // Two clients get new cards but only client 0 is tapped, which leaves client 3 to show what
    // closing the popup does.
    collection.EncounterClient(clients[0]->Id);
    collection.AddClientCard(clients[0]->Id);
    collection.EncounterClient(clients[3]->Id);
    collection.AddClientCard(clients[3]->Id);
    Open();
    EXPECT_FALSE(
        ScreenScene::At("collection", "Popup/TabViews/ClientsTab/TabButton/Notification").ActiveSelf())
        << "the tab on show marks nothing, from the first opening on";
    EXPECT_TRUE(
        ScreenScene::At("collection", "Popup/TabViews/IngredientsTab/TabButton/Notification").ActiveSelf());
    engine::Object& first = ClientCell(0).GetObject();
    EXPECT_TRUE(first.Get("Notification").ActiveSelf());
    game.TapOn(first);
    game.Run(0.5f);
    EXPECT_TRUE(ScreenScene::View("client_details")->IsOpened()) << "the details open over the collection";
    EXPECT_FALSE(first.Get("Notification").ActiveSelf());
    // The details lie over the collection, so they have to go before its close button can be
    // tapped.
    morsel::UIManager::Instance()->CloseView("client_details");
    game.Run(0.5f);
    Close();
    EXPECT_TRUE(collection.NewClientCards().empty());
    EXPECT_TRUE(collection.NewIngredients().empty());
    // Looks for the empty list in the saved text itself, because the checks above see only the
    // collection in memory.
    EXPECT_EQ(game.store.GetString("playerCollection").find("NewClientCards\":[]") != std::string::npos, true)
        << "and the collection is saved";
    Open();
    // This cell was never tapped, so its mark can have gone only through the closing.
    EXPECT_FALSE(ClientCell(3).GetObject().Get("Notification").ActiveSelf());
}

} // namespace
