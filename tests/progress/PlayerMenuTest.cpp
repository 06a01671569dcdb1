/*
 * Checks which ingredient of each type a player has equipped, at a first start and when the
 * catalog grows, the saved menu is lost or an ingredient disappears. Each Start runs the game
 * against catalog files in a folder and a store that survives from one start to the next. A type
 * with nothing equipped is filled from the ingredients the player owns, and the tests compare the
 * equipped ids and the stored text. Choices made by the player are told to listeners before they
 * are saved.
 */
#include "progress/PlayerMenu.h"

#include "foundation/content/LevelData.h"
#include "support/ContentRecords.h"
#include "support/ProgressScene.h"

#include <gtest/gtest.h>

using namespace morsel;
using testing_support::IngredientsFile;
using testing_support::ProgressScene;

namespace {

constexpr auto CEREAL = IngredientType::CEREAL;
constexpr auto PLANT = IngredientType::PLANT;
constexpr auto MEAT = IngredientType::MEAT;

struct PlayerMenuTest : ::testing::Test
{
    // The small catalog is written after the shipped files are copied, so a copied file of the
    // same name cannot replace it.
    PlayerMenuTest()
    {
        for (std::string_view file : testing_support::kContentFiles)
            game.CopyShipped(std::string(file));
        WriteIngredients(false);
    }

    ProgressScene game{"player_menu"};

    // The catalog, whose last two ingredients are given at start when told.
    void WriteIngredients(bool more) const
    {
        // The third value says whether an ingredient is given at start. The order counts: bun
        // stands before oat, so bun is the first cereal. veal is not given in either form of the
        // catalog.
        game.folder.Write("Data/ingredients.json", IngredientsFile({{"bun", "Cereal", true},
                                                                    {"oat", "Cereal", true},
                                                                    {"ham", "Meat", true},
                                                                    {"veal", "Meat"},
                                                                    {"leek", "Plant", more},
                                                                    {"rye", "Cereal", more}}));
    }
    // Tests take the menu from the newest start instead of going on with an earlier reference.
    PlayerMenu& Start()
    {
        game.Start();
        return ProgressScene::Player<PlayerMenu>();
    }
    // The equipped ids, type by type.
    static std::vector<std::string> Equipped(const PlayerMenu& menu)
    {
        std::vector<std::string> ids;
        // A type with nothing equipped adds an empty string, so the five places always line up
        // with this list of types.
        for (IngredientType type : {CEREAL, PLANT, MEAT, IngredientType::DAIRY, IngredientType::CONFECTION})
            ids.push_back(menu.GetIngredient(type) ? menu.GetIngredient(type)->Id : "");
        return ids;
    }
    std::string Stored() const { return game.store.GetString("playerMenu"); }
    static LevelData Level(std::vector<IngredientType> types)
    {
        return {"level", "Level", std::move(types), 1, 10, {}, {}, 0, false, 0};
    }
};

TEST_F(PlayerMenuTest, ANewPlayerHasTheFirstStartingIngredientOfEachTypeEquipped)
{
    const PlayerMenu& menu = Start();
    // Cereal takes bun, and Meat takes ham because veal is not owned. leek is not given here, so
    // Plant stays empty.
    EXPECT_EQ(Equipped(menu), (std::vector<std::string>{"bun", "", "ham", "", ""}));
    EXPECT_EQ(Stored(),
              R"({"IngredientCount":0,"SelectedIngredients":[{"Type":0,"Id":"bun"},{"Type":2,"Id":"ham"}],)"
              R"("NewIngredients":["bun","oat","ham"]})");
    const std::string first = Stored();
    EXPECT_EQ(Equipped(Start()), (std::vector<std::string>{"bun", "", "ham", "", ""}));
    EXPECT_EQ(Stored(), first) << "a second start changes nothing and marks nothing twice";
}

TEST_F(PlayerMenuTest, AReturningPlayerKeepsTheMenuWhenTheCatalogGivesMoreAtStart)
{
    PlayerMenu& menu = Start();
    // oat is not the default, so finding it after the next start proves that the choice was kept.
    // Clearing the marks leaves only later arrivals to be marked.
    menu.SelectIngredient(IngredientManager::Instance()->GetIngredientForId("oat"));
    menu.ClearNewIngredients();

    WriteIngredients(true);
    const PlayerMenu& updated = Start();
    EXPECT_EQ(Equipped(updated), (std::vector<std::string>{"oat", "leek", "ham", "", ""}))
        << "what was equipped stays; a new type gets its first";
    EXPECT_EQ(updated.NewIngredients(), (std::vector<std::string>{"leek", "rye"}));
    // Plant comes last although its number is lower than Meat's: a newly filled type is added at
    // the end, and the saved order is kept. rye is marked as new but not equipped, since Cereal
    // already has oat.
    EXPECT_EQ(Stored(),
              R"({"IngredientCount":0,"SelectedIngredients":[{"Type":0,"Id":"oat"},{"Type":2,"Id":"ham"},)"
              R"({"Type":1,"Id":"leek"}],"NewIngredients":["leek","rye"]})")
        << "and the menu is stored with them";
}

TEST_F(PlayerMenuTest, ATypeLeftWithNothingEquippedTakesTheFirstOwnedOne)
{
    // This player also owns veal and rye, which the catalog does not give at start, so saved menus
    // may name them.
    const std::string owned =
        R"({"IngredientInfos":[{"Id":"bun","Xp":10},{"Id":"oat","Xp":10},{"Id":"ham","Xp":10},)"
        R"({"Id":"rye","Xp":40},{"Id":"veal","Xp":4}]})";
    struct Case
    {
        const char* why;
        const char* menu;
        std::vector<std::string> equipped;
    };
    // An unknown id empties only its own type: with "gone" saved, Cereal falls back to bun, the
    // first one owned, while veal stays equipped and is not replaced by ham.
    for (const Case& c :
         {Case{"the menu was lost", "", {"bun", "", "ham", "", ""}},
          Case{"the menu cannot be read", "{\"SelectedIngredients\":7}", {"bun", "", "ham", "", ""}},
          Case{"its ingredient left the catalog",
               R"({"SelectedIngredients":[{"Type":0,"Id":"gone"},{"Type":2,"Id":"veal"}]})",
               {"bun", "", "veal", "", ""}},
          Case{"nothing is missing",
               R"({"SelectedIngredients":[{"Type":0,"Id":"rye"},{"Type":2,"Id":"veal"}]})",
               {"rye", "", "veal", "", ""}}}) {
        SCOPED_TRACE(c.why);
        game.store.DeleteAll();
        game.store.SetString("playerCollection", owned);
        game.store.SetString("playerMenu", c.menu);
        const PlayerMenu& menu = Start();
        EXPECT_EQ(Equipped(menu), c.equipped);
        EXPECT_TRUE(menu.HasAllNeededIngredients(Level({CEREAL, MEAT})));
        // Only the last case has rye equipped, and there nothing needed filling. Its saved text
        // lacks members that a save would add, so an identical text proves that nothing was
        // written.
        if (c.equipped[0] != "rye")
            EXPECT_NE(Stored().find(R"({"Type":0,"Id":"bun"})"), std::string::npos) << "stored at once";
        else
            EXPECT_EQ(Stored(), c.menu) << "a menu that needs nothing is not written at load";
    }
}

TEST_F(PlayerMenuTest, ALevelGetsOneEquippedIngredientPerTypeOrNone)
{
    const PlayerMenu& menu = Start();
    // A level that asks for no types is satisfied by any menu.
    EXPECT_TRUE(menu.HasAllNeededIngredients(Level({})));
    EXPECT_FALSE(menu.HasAllNeededIngredients(Level({CEREAL, PLANT})));
    // Cereal is equipped but Plant is not, and one missing type empties the whole result.
    EXPECT_TRUE(menu.GetIngredients(Level({CEREAL, PLANT})).empty()) << "empty, not a list of one";
    // The result follows the level's own order, repeats included: Meat, Cereal, Meat gives ham,
    // bun and the same ham object again.
    const auto ingredients = menu.GetIngredients(Level({MEAT, CEREAL, MEAT}));
    ASSERT_EQ(ingredients.size(), 3u);
    EXPECT_EQ(ingredients[0]->Id, "ham");
    EXPECT_EQ(ingredients[1]->Id, "bun");
    EXPECT_EQ(ingredients[2], ingredients[0]);
    EXPECT_EQ(menu.GetIngredient(IngredientType::NONE), nullptr);
    EXPECT_FALSE(menu.HasIngredientType(IngredientType::NONE));
}

TEST_F(PlayerMenuTest, EquippingTellsThenSavesAndMarksWaitForTheirSave)
{
    PlayerMenu& menu = Start();
    std::vector<std::string> told;
    engine::Subscription selected = PlayerMenu::OnIngredientSelected.Subscribe(
        [&](const std::shared_ptr<const IngredientData>& ingredient) {
            told.push_back(ingredient->Id);
            // The closing brace matters: oat is already stored among the new ingredients, where a
            // comma follows it. Only an equipped entry ends in oat"}.
            EXPECT_EQ(Stored().find("oat\"}"), std::string::npos) << "told before the save";
        });
    menu.SelectIngredient(IngredientManager::Instance()->GetIngredientForId("oat"));
    EXPECT_EQ(told, std::vector<std::string>{"oat"});
    EXPECT_EQ(Equipped(menu), (std::vector<std::string>{"oat", "", "ham", "", ""}));
    EXPECT_EQ(Stored(),
              R"({"IngredientCount":0,"SelectedIngredients":[{"Type":0,"Id":"oat"},{"Type":2,"Id":"ham"}],)"
              R"("NewIngredients":["bun","oat","ham"]})")
        << "the type keeps its place";

    // Changes the list in memory only, so the store still has oat right after bun until something
    // saves the menu.
    menu.RemoveNewIngredient("oat");
    EXPECT_EQ(menu.NewIngredients(), (std::vector<std::string>{"bun", "ham"}));
    EXPECT_NE(Stored().find("\"bun\",\"oat\""), std::string::npos)
        << "removing a mark waits for the next save";
    // The menu and the collection each hold their own list, so removing a mark from one does not
    // touch the other.
    EXPECT_EQ(PlayerData::Part<PlayerCollection>()->NewIngredients(),
              (std::vector<std::string>{"bun", "oat", "ham"}))
        << "the collection keeps its own marks";
    // Unlike removing a single mark, clearing them all saves at once.
    menu.ClearNewIngredients();
    EXPECT_NE(Stored().find(R"("NewIngredients":[]})"), std::string::npos);
}

} // namespace
