/*
 * Checks what the player owns, namely ingredients with experience, client cards and pictures,
 * through both the answers of PlayerCollection and the exact text it stores. Small catalogs
 * replace the shipped ones so that levels and modifiers can be worked out by hand. Each Start()
 * reads the same store, so a second call in a test plays a later launch of the game. Several tests
 * also pin down when a change is saved and in what order the menu, the listeners and the store
 * learn of it.
 */
#include "progress/PlayerCollection.h"

#include "support/ContentRecords.h"
#include "support/ProgressScene.h"

#include <gtest/gtest.h>
#include <limits>

using namespace morsel;
using testing_support::ProgressScene;

namespace {

struct PlayerCollectionTest : ::testing::Test
{
    PlayerCollectionTest()
    {
        for (std::string_view file : testing_support::kContentFiles)
            game.CopyShipped(std::string(file));
        // The flag marks what a new player starts with: bun, oat and ham, but neither veal nor
        // leek. Leek is the only plant, so obtaining it must fill that place in the menu.
        game.folder.Write("Data/ingredients.json", testing_support::IngredientsFile({{"bun", "Cereal", true},
                                                                                     {"oat", "Cereal", true},
                                                                                     {"ham", "Meat", true},
                                                                                     {"veal", "Meat"},
                                                                                     {"leek", "Plant"}}));
        // Three clients share one effect with the amounts 1, 2 and 7, so each combination of their
        // cards gives a different sum.
        game.folder.Write("Data/clients.json", testing_support::ClientsFile({{"hen", "IncreaseTurns", 1},
                                                                             {"owl", "IncreaseTurns", 2},
                                                                             {"cat", "ReduceHunger", 5},
                                                                             {"fox", "IncreaseTurns", 7}}));
        // These are the steps from one level to the next. Added up they put level 2 at 20, level 3
        // at 50 and level 4, the last, at 90.
        game.folder.Write("Data/LevelCurve.json", testing_support::LevelCurveFile({20, 30, 40}));
    }

    ProgressScene game{"player_collection"};
    int newIngredients = 0;
    // Subscribed before any start, so the ingredients given during the start are counted too.
    engine::Subscription obtained =
        PlayerCollection::OnNewIngredientObtained.Subscribe([this] { ++newIngredients; });

    // A start of the game with what the store holds.
    PlayerCollection& Start()
    {
        game.Start();
        // The reference belongs to this start. After another Start() it has to be fetched again.
        return ProgressScene::Player<PlayerCollection>();
    }
    std::string Stored() const { return game.store.GetString("playerCollection"); }
};

TEST_F(PlayerCollectionTest, AFirstStartGivesTheStartingIngredientsAndPictures)
{
    const PlayerCollection& collection = Start();
    // The whole text is compared, so the order of the fields and of the entries counts as well as
    // the values.
    EXPECT_EQ(Stored(), R"({"ClientInfos":[],"IngredientInfos":[{"Id":"bun","Xp":10},{"Id":"oat","Xp":10},)"
                        R"({"Id":"ham","Xp":10}],"Profiles":["01_chef","02_cat"],"NewClientCards":[],)"
                        R"("NewIngredients":["bun","oat","ham"]})");
    EXPECT_EQ(newIngredients, 3);
    EXPECT_FALSE(collection.HasIngredient("veal"));
    EXPECT_EQ(collection.GetIngredientXp("veal"), 0);
    EXPECT_TRUE(collection.HasProfile("02_cat"));
    EXPECT_FALSE(collection.HasProfile("03_robot"));

    // The first start left the counter at 3.
    newIngredients = 0;
    Start();
    EXPECT_EQ(newIngredients, 0) << "a second start gives nothing new";
    EXPECT_EQ(Stored(), R"({"ClientInfos":[],"IngredientInfos":[{"Id":"bun","Xp":10},{"Id":"oat","Xp":10},)"
                        R"({"Id":"ham","Xp":10}],"Profiles":["01_chef","02_cat"],"NewClientCards":[],)"
                        R"("NewIngredients":["bun","oat","ham"]})");
}

TEST_F(PlayerCollectionTest, ANewIngredientIsMarkedAndEquippedBeforeItIsTold)
{
    PlayerCollection& collection = Start();
    // The three starting ingredients are marked as new; clearing them leaves leek as the only mark
    // to expect later.
    collection.ClearNewCollection();
    PlayerData::Part<PlayerMenu>()->ClearNewIngredients();
    const PlayerMenu& menu = *PlayerData::Part<PlayerMenu>();
    bool told = false;
    // The checks sit inside the listener because the order can be seen only while the event runs:
    // the menu has taken and saved the ingredient, the collection has not saved yet. The flag
    // proves that the listener ran at all.
    engine::Subscription listening = PlayerCollection::OnNewIngredientObtained.Subscribe([&] {
        told = true;
        EXPECT_EQ(menu.GetIngredient(IngredientType::PLANT)->Id, "leek") << "the menu has taken it";
        EXPECT_NE(game.store.GetString("playerMenu").find("leek"), std::string::npos) << "and saved it";
        EXPECT_EQ(Stored().find("leek"), std::string::npos) << "the collection saves afterwards";
    });
    collection.IncreaseIngredientXp("leek", 7);
    EXPECT_TRUE(told);
    // Leek is stored from here on, so another event for a new id would fail the listener's last
    // check.
    listening.Reset();
    EXPECT_EQ(collection.GetIngredientXp("leek"), 7) << "the amount given, not the starting one";
    EXPECT_EQ(collection.NewIngredients(), std::vector<std::string>{"leek"});
    EXPECT_NE(Stored().find(R"({"Id":"leek","Xp":7})"), std::string::npos);

    newIngredients = 0;
    collection.IncreaseIngredientXp("leek", 5);
    EXPECT_EQ(newIngredients, 0);
    EXPECT_EQ(collection.GetIngredientXp("leek"), 12);
    EXPECT_EQ(collection.NewIngredients(), std::vector<std::string>{"leek"}) << "marked once";

    collection.IncreaseIngredientXp("ghost", 5);
    EXPECT_TRUE(collection.HasIngredient("ghost")) << "an id the catalog lacks is kept, and breaks nothing";
    // It holds 5 experience and still has level 0, as there is no catalog entry to go with it.
    EXPECT_EQ(collection.GetIngredientLevel("ghost"), 0);
}

TEST_F(PlayerCollectionTest, ExperienceGivesLevelsAndStopsAtItsLimit)
{
    // Fields left out of the document are allowed. The amounts lie on the edges: 0 for owned
    // without experience, 89 just below the last level and 90 exactly on it.
    game.store.SetString(
        "playerCollection",
        R"({"IngredientInfos":[{"Id":"bun","Xp":0},{"Id":"oat","Xp":89},{"Id":"ham","Xp":90}]})");
    PlayerCollection& collection = Start();
    EXPECT_EQ(collection.GetIngredientXp("bun"), 10)
        << "an owned ingredient without experience is given its first";
    EXPECT_TRUE(collection.NewIngredients().empty()) << "but it was not new";
    EXPECT_EQ(newIngredients, 0);
    EXPECT_EQ(collection.GetIngredientLevel("oat"), 3);
    EXPECT_FALSE(collection.IsIngredientMaxLevel("oat"));
    EXPECT_EQ(collection.GetIngredientLevel("ham"), 4);
    EXPECT_TRUE(collection.IsIngredientMaxLevel("ham"));
    EXPECT_EQ(collection.GetIngredientLevel("veal"), 0) << "not owned";
    EXPECT_FALSE(collection.IsIngredientMaxLevel("veal"));

    // Ham already has 90, so a plain sum would pass the largest int. The total stops there instead
    // of wrapping to a negative number.
    collection.IncreaseIngredientXp("ham", std::numeric_limits<int>::max());
    EXPECT_EQ(collection.GetIngredientXp("ham"), std::numeric_limits<int>::max()) << "held at the limit";
    EXPECT_NE(Stored().find(R"({"Id":"ham","Xp":2147483647})"), std::string::npos);
}

TEST_F(PlayerCollectionTest, CardModifiersSumTheOwnedCardsOfKnownClients)
{
    // Hen and owl add up to 1 + 2 = 3. The fox has been met four times but its card is not owned,
    // and the yak has a card but no catalog entry, so neither adds anything.
    game.store.SetString("playerCollection",
                         R"({"ClientInfos":[{"Id":"hen","EncounterCount":3,"HasCard":true},)"
                         R"({"Id":"owl","EncounterCount":1,"HasCard":true},)"
                         R"({"Id":"cat","EncounterCount":1,"HasCard":true},)"
                         R"({"Id":"fox","EncounterCount":4,"HasCard":false},)"
                         R"({"Id":"yak","EncounterCount":2,"HasCard":true}]})");
    PlayerCollection& collection = Start();
    EXPECT_FLOAT_EQ(collection.GetModifier(CardEffect::INCREASE_TURNS), 3.0f)
        << "the fox's card is not owned and the yak left the catalog";
    EXPECT_FLOAT_EQ(collection.GetModifier(CardEffect::REDUCE_HUNGER), 5.0f);
    // An effect that no client in the catalog has gives zero.
    EXPECT_EQ(collection.GetModifier(CardEffect::INCREASE_COOLDOWN), 0.0f);
    EXPECT_FALSE(collection.HasClientCard("fox"));
    EXPECT_EQ(collection.GetEncounter("fox"), 4);

    collection.AddClientCard("fox");
    // The fox's 7 joins the 3 from before, with no new start needed.
    EXPECT_FLOAT_EQ(collection.GetModifier(CardEffect::INCREASE_TURNS), 10.0f)
        << "counted from the next call";
}

TEST_F(PlayerCollectionTest, MeetingsCardsAndMarksAreKeptInTheOrderFirstMet)
{
    PlayerCollection& collection = Start();
    // The owl is met first and again last; it keeps its first place in the list and only its count
    // grows.
    collection.EncounterClient("owl");
    collection.EncounterClient("hen");
    collection.EncounterClient("owl");
    EXPECT_EQ(collection.GetEncounter("owl"), 2);
    EXPECT_EQ(collection.GetEncounter("cat"), 0);
    collection.AddClientCard("hen");
    collection.AddClientCard("hen");
    EXPECT_TRUE(collection.HasClientCard("hen"));
    // The card is a single yes or no, but each gift adds a mark, so a second card of the same
    // client is marked again.
    EXPECT_EQ(collection.NewClientCards(), (std::vector<std::string>{"hen", "hen"}));
    // Searching backwards from position 0 can match only at the very start, so this tests that the
    // stored text begins with these entries.
    EXPECT_EQ(Stored().rfind(R"({"ClientInfos":[{"Id":"owl","EncounterCount":2,"HasCard":false},)"
                             R"({"Id":"hen","EncounterCount":1,"HasCard":true}],)",
                             0),
              0u);

    const std::string saved = Stored();
    // Takes away one of the two marks, so one "hen" is left.
    collection.RemoveNewClientCard("hen");
    collection.RemoveNewIngredient("oat");
    // Despite its name this gives the picture to the player. One that is owned already changes
    // nothing and causes no save.
    collection.GetProfile("01_chef");
    EXPECT_EQ(Stored(), saved) << "removing a mark, or a picture owned already, waits for the next save";
    EXPECT_EQ(collection.NewClientCards(), std::vector<std::string>{"hen"});
    EXPECT_EQ(collection.NewIngredients(), (std::vector<std::string>{"bun", "ham"}));

    collection.GetProfile("03_robot");
    // A new picture is saved at once, and the same save writes the marks removed above.
    EXPECT_NE(Stored().find(R"("Profiles":["01_chef","02_cat","03_robot"],"NewClientCards":["hen"],)"
                            R"("NewIngredients":["bun","ham"])"),
              std::string::npos);
    collection.ClearNewCollection();
    // Clearing the marks saves by itself, unlike removing a single one.
    EXPECT_NE(Stored().find(R"("NewClientCards":[],"NewIngredients":[]})"), std::string::npos);

    Start();
    // The part is fetched again because the reference from the first start is not used past a new
    // one.
    EXPECT_EQ(PlayerData::Part<PlayerCollection>()->GetEncounter("owl"), 2)
        << "and a second start reads it back";
    EXPECT_TRUE(PlayerData::Part<PlayerCollection>()->HasProfile("03_robot"));
}

} // namespace
