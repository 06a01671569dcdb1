/*
 * Opens the client and ingredient detail popups in a ScreenScene and checks their captions, layout
 * and clipping. Content comes from the managers and goes to OpenDetails as the view's parameter;
 * labels and rectangles are then read by object path, and SpanOf turns a rectangle into its
 * vertical extent. The managers and the player's data are reached through static accessors, so a
 * client marked as met, or the equippable flag, must be set before the popup that depends on it is
 * opened. Tests that open the same popup again close it first with CloseDetails.
 */
#include "engine/ui/Label.h"
#include "engine/ui/Mask.h"
#include "foundation/boot/GameManager.h"
#include "foundation/content/ClientData.h"
#include "foundation/content/IngredientData.h"
#include "foundation/content/LevelData.h"
#include "foundation/content/WorldData.h"
#include "play/ClientManager.h"
#include "play/IngredientManager.h"
#include "play/LevelManager.h"
#include "progress/PlayerCollection.h"
#include "support/ScreenScene.h"

#include <algorithm>
#include <gtest/gtest.h>

using testing_support::ScreenScene;

namespace {

// The lowest and highest points of an object on screen.
struct Span
{
    float bottom;
    float top;
};

// Corner 0 gives the bottom edge and corner 1 the top one, with y growing upwards, so top minus
// bottom is the height on screen.
Span SpanOf(std::string_view view, std::string_view path)
{
    const auto corners = ScreenScene::At(view, path).Rect().WorldCorners();
    return {corners[0].y, corners[1].y};
}

// ASSERT_TRUE returns from this helper only: after a timeout of 3 s the calling test is marked as
// failed but runs on.
void OpenDetails(ScreenScene& game, const char* view, std::any parameter)
{
    morsel::UIManager::Instance()->OpenViewAdditive(view, std::move(parameter));
    ASSERT_TRUE(game.RunUntil([view] { return ScreenScene::IsShown(view); }, 3));
}

void CloseDetails(ScreenScene& game, const char* view)
{
    morsel::UIManager::Instance()->CloseView(view);
    // Gives the close 0.6 s of game time, so that the same view can be opened again with other
    // data.
    game.Run(0.6f);
}

// Needs at least one world with at least one level: front() has no defined result on an empty
// list.
std::shared_ptr<const morsel::LevelData> FirstLevel()
{
    return morsel::LevelManager::Instance()->Worlds().front()->Levels.front();
}

TEST(ClientDetailsViewTest, DuringALevelTheDescriptionTakesTheRoomOfTheHiddenCard)
{
    ScreenScene game;
    const auto client = morsel::ClientManager::Instance()->AllClients().front();
    OpenDetails(game, "client_details", client);
    // Measured before the game view is shown, as the baseline for the same popup during a level:
    // one that is 800 high here must be 625 high there.
    const float height = ScreenScene::At("client_details", "Popup").Rect().Size().y;
    const Span outside = SpanOf("client_details", "Popup/DescriptionContainer/DescriptionContainer");
    CloseDetails(game, "client_details");

    ASSERT_TRUE(game.Show("game", FirstLevel()));
    OpenDetails(game, "client_details", client);
    EXPECT_FLOAT_EQ(ScreenScene::At("client_details", "Popup").Rect().Size().y, height - 175);
    EXPECT_FALSE(
        ScreenScene::At("client_details", "Popup/DescriptionContainer/EffectContainer").ActiveSelf());
    // The two paths differ by one repeated name: this is the column that holds the blocks, the
    // next is the description block inside it. Both edges must match within half a unit, so the
    // block fills the column.
    const Span column = SpanOf("client_details", "Popup/DescriptionContainer");
    const Span inside = SpanOf("client_details", "Popup/DescriptionContainer/DescriptionContainer");
    EXPECT_NEAR(inside.bottom, column.bottom, 0.5f) << "no hole where the card was";
    EXPECT_NEAR(inside.top, column.top, 0.5f);
    EXPECT_GT(inside.top - inside.bottom, outside.top - outside.bottom) << "the description has more room";
}

TEST(ClientDetailsViewTest, AClientWithoutADescriptionShowsAnEmptyOne)
{
    ScreenScene game;
    // Works on a copy, so that removing the description leaves the manager's own entry as it was.
    auto client =
        std::make_shared<morsel::ClientData>(*morsel::ClientManager::Instance()->AllClients().front());
    client->Description.reset();
    // The collection goes by Id, which the copy shares with the original, so the copy counts as
    // met too.
    morsel::PlayerData::Part<morsel::PlayerCollection>()->EncounterClient(client->Id);
    // std::any keeps the exact pointer type it is given, and a pointer to non-const would be
    // another type. The conversion makes it the same type as the manager's own entries.
    OpenDetails(game, "client_details", std::shared_ptr<const morsel::ClientData>(client));
    EXPECT_EQ(ScreenScene::At("client_details", "Popup/DescriptionContainer/DescriptionContainer/Value")
                  .Require<engine::Label>()
                  .Text(),
              "");
    EXPECT_EQ(ScreenScene::At("client_details", "Popup/Name").Require<engine::Label>().Text(), client->Name);
}

// The caption over the description says "attack" only for a met client that attacks: the others
// are described by their habits, and one not met yet gives nothing away.
TEST(ClientDetailsViewTest, TheDescriptionIsCaptionedAsAnAttackOnlyForAMetClientThatAttacks)
{
    ScreenScene game;
    const auto& clients = morsel::ClientManager::Instance()->AllClients();
    const auto attacker =
        std::find_if(clients.begin(), clients.end(), [](const auto& c) { return !c->Effects.empty(); });
    const auto peaceful =
        std::find_if(clients.begin(), clients.end(), [](const auto& c) { return c->Effects.empty(); });
    // Both searches must have found a client before the iterators are dereferenced below.
    ASSERT_NE(attacker, clients.end());
    ASSERT_NE(peaceful, clients.end());
    auto& collection = *morsel::PlayerData::Part<morsel::PlayerCollection>();
    // Opens the popup, copies the caption and closes it again, so each call shows the popup as the
    // collection stands at that moment.
    const auto caption = [&](const std::shared_ptr<const morsel::ClientData>& client) {
        OpenDetails(game, "client_details", client);
        std::string text =
            ScreenScene::At("client_details", "Popup/DescriptionContainer/DescriptionContainer/Caption")
                .Require<engine::Label>()
                .Text();
        CloseDetails(game, "client_details");
        return text;
    };
    // Has to be read before EncounterClient: the same attacker gives "About" here and "Attack"
    // once met.
    EXPECT_EQ(caption(*attacker), "About") << "not met yet";
    collection.EncounterClient((*attacker)->Id);
    collection.EncounterClient((*peaceful)->Id);
    EXPECT_EQ(caption(*attacker), "Attack");
    EXPECT_EQ(caption(*peaceful), "About");
}

// A client is drawn cut square where it sits at the table: its portrait sits on the rim of the
// round frame, which clips it, while the label of a client not met yet stays whole.
TEST(ClientDetailsViewTest, ThePortraitIsClippedRoundButNotItsLabel)
{
    ScreenScene game;
    OpenDetails(game, "client_details", morsel::ClientManager::Instance()->AllClients().back());
    const engine::Object& image = ScreenScene::At("client_details", "Popup/ClientProfile/Frame/ClientImage");
    const engine::Object& label = ScreenScene::At("client_details", "Popup/ClientProfile/UnknownText");
    // The label shows only for a client not met yet, so this also confirms that the scene starts
    // without having met the last one.
    ASSERT_TRUE(label.ActiveSelf());
    // The search goes up through the parents. From the portrait it must end at the frame's mask;
    // the label sits beside the frame, not in it, so the same search must find nothing.
    const engine::Mask* clip = image.GetComponentInParent<engine::Mask>();
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(&clip->GetObject(), &ScreenScene::At("client_details", "Popup/ClientProfile/Frame"));
    EXPECT_EQ(label.GetComponentInParent<engine::Mask>(), nullptr);
    EXPECT_NEAR(SpanOf("client_details", "Popup/ClientProfile/Frame/ClientImage").bottom,
                SpanOf("client_details", "Popup/ClientProfile/Frame").bottom, 0.5f);
}

// The popup ends under its last shown block, whichever blocks an ingredient shows.
TEST(IngredientDetailsViewTest, ThePopupHasNoRoomLeftForWhatItDoesNotShow)
{
    ScreenScene game;
    const auto& catalog = *morsel::IngredientManager::Instance();
    struct Case
    {
        const char* what;
        std::shared_ptr<const morsel::IngredientData> shown;
        bool equippable;
        const char* last;
    };
    const std::vector<Case> cases{
        {"an ingredient", catalog.AllIngredients().front(), false, "Popup/DescriptionContainer"},
        {"an obstacle", catalog.AllObstacles().front(), false, "Popup/DescriptionContainer"},
        {"on the menu", catalog.AllIngredients().front(), true,
         "Popup/BottomButtons/EquipButtonContainer/EquipButton"},
    };
    // Filled in the order of the cases: 0 is the ingredient, 1 the obstacle, 2 the ingredient that
    // can be equipped.
    std::vector<float> heights;
    for (const Case& c : cases) {
        // Set before opening, as it decides whether the equip button, the last block of the third
        // case, is there.
        morsel::GameManager::Instance()->SetIngredientEquippable(c.equippable);
        OpenDetails(game, "ingredient_details", c.shown);
        const Span popup = SpanOf("ingredient_details", "Popup");
        const Span last = SpanOf("ingredient_details", c.last);
        // The last block must end above the popup's bottom edge, by less than 100: with the
        // popup's bottom at 200, a block ending at 260 passes and one ending at 320 does not.
        EXPECT_GT(last.bottom, popup.bottom) << c.what;
        EXPECT_LT(last.bottom - popup.bottom, 100) << c.what << ": the popup ends close under it";
        EXPECT_LT(SpanOf("ingredient_details", "Popup/DescriptionContainer").top,
                  SpanOf("ingredient_details", "Popup/IngredientProfile").bottom)
            << c.what << ": the blocks do not overlap";
        heights.push_back(popup.top - popup.bottom);
        CloseDetails(game, "ingredient_details");
    }
    EXPECT_LT(heights[1], heights[0]) << "an obstacle has no level gauge";
    EXPECT_GT(heights[2], heights[0]) << "the equip button adds its row";
    // The last case leaves the flag on.
    morsel::GameManager::Instance()->SetIngredientEquippable(false);
}

} // namespace
