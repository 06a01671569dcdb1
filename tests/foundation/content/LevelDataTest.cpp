/*
 * Checks LevelData in its three origins: a file record, explicit arguments, and the built-in
 * tutorial. In each, client ids are resolved against the catalog that exists at that moment, and
 * ids it lacks are left out. A file record has its clients sorted by id, while a level made in
 * code keeps the order given.
 */
#include "foundation/content/LevelData.h"

#include "foundation/content/ClientData.h"
#include "foundation/content/FileRecords.h"
#include "foundation/content/Localize.h"
#include "support/ClientCatalog.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

using namespace morsel;
using testing_support::ClientCatalog;

namespace {

std::vector<std::string> Ids(const std::vector<std::shared_ptr<const ClientData>>& clients)
{
    std::vector<std::string> ids;
    ids.reserve(clients.size());
    for (const auto& client : clients)
        ids.push_back(client->Id);
    return ids;
}

// Of the five ingredient pieces three survive: the empty one is dropped, and "cereal" is unknown
// because of its case. Grid size and forced order are not set here, so the tests see their
// defaults.
LevelJSON Record(std::string clientIds, std::string bossIds = "")
{
    LevelJSON json;
    json.worldId = "world_01";
    json.id = "01_02";
    json.name = "1-2";
    json.ingredientTypes = " Cereal ,Meat,, cereal,Cereal";
    json.clientIds = std::move(clientIds);
    json.bossIds = std::move(bossIds);
    json.maxTurns = 28;
    json.clientsToSatisfy = 4;
    json.visibleClients = 3;
    return json;
}

TEST(LevelDataTest, FieldsComeFromTheFileRecordAndTheNameIsShownAsItIs)
{
    // The level is not handed the catalog but looks its clients up in it, so the catalog has to be
    // created first.
    ClientCatalog catalog{"a"};
    const LevelData level(Record("a"));
    EXPECT_EQ(level.Id, "01_02");
    EXPECT_EQ(level.Name, "1-2");
    EXPECT_EQ(level.MaxTurns, 28);
    EXPECT_EQ(level.ClientsToSatisfy, 4);
    EXPECT_EQ(level.VisibleClients, 3);
    EXPECT_EQ(level.CustomGridSize, 0);
    EXPECT_FALSE(level.ForceClientOrder);
    EXPECT_EQ(
        level.IngredientTypes,
        (std::vector<IngredientType>{IngredientType::CEREAL, IngredientType::MEAT, IngredientType::CEREAL}))
        << "trimmed, unknown names dropped, repeats kept, in file order";
}

TEST(LevelDataTest, ClientsAreSortedByIdAndTakenFromTheCatalogWithRepeatsKept)
{
    ClientCatalog catalog{"b", "a", "boss"};
    testing_support::LogCapture log;
    // " b , a,, missing, a " gives b, a, missing and a; sorted and without the unknown id that is
    // a, a, b. The catalog was filled with b first, so the order cannot come from there.
    const LevelData level(Record(" b , a,, missing, a ", "boss,ghost"));
    EXPECT_EQ(Ids(level.Clients), (std::vector<std::string>{"a", "a", "b"}));
    // The pointers are equal: the level shares the catalog's record and makes no copy.
    EXPECT_EQ(level.Clients[0], level.Clients[1]) << "a repeat is the same catalog record";
    EXPECT_EQ(level.Clients[0], catalog.Manager().GetClient("a"));
    EXPECT_EQ(Ids(level.Bosses), (std::vector<std::string>{"boss"}));
    EXPECT_TRUE(log.Lines().empty()) << "ids the catalog lacks are dropped silently";

    EXPECT_TRUE(LevelData(Record("a")).Bosses.empty()) << "no boss list, no bosses";
}

TEST(LevelDataTest, ALevelMadeInCodeKeepsTheGivenOrder)
{
    ClientCatalog catalog{"a", "b"};
    // Ids are trimmed here too, and "zz" is not in the catalog. The closing 5, true and 1 are the
    // grid size, the forced order and the number of visible clients.
    const LevelData level("custom", "Custom", {IngredientType::PLANT}, 2, 10, {" b", "a ", "zz"}, {"a"}, 5,
                          true, 1);
    EXPECT_EQ(Ids(level.Clients), (std::vector<std::string>{"b", "a"}));
    EXPECT_EQ(Ids(level.Bosses), (std::vector<std::string>{"a"}));
    EXPECT_EQ(level.CustomGridSize, 5);
    EXPECT_TRUE(level.ForceClientOrder);
    EXPECT_EQ(level.VisibleClients, 1);
    EXPECT_EQ(level.IngredientTypes, std::vector<IngredientType>{IngredientType::PLANT});
}

TEST(LevelDataTest, TheTutorialLevelIsMadeAnewWithTheMouse)
{
    {
        // The inner block ends this catalog before the next one is created, so that each lookup
        // meets just one.
        ClientCatalog without{"01_01_hen"};
        EXPECT_TRUE(LevelData::GetLevelTutorial()->Clients.empty()) << "no mouse in the catalog, no client";
    }
    ClientCatalog catalog{"01_01_hen", "02_01_mouse"};
    const auto first = LevelData::GetLevelTutorial();
    const auto second = LevelData::GetLevelTutorial();
    // Two calls give two separate level objects, even though their content is the same.
    EXPECT_NE(first, second);
    EXPECT_EQ(first->Id, "tutorial");
    EXPECT_EQ(first->Name, Localize({"Tutorial", {}}));
    EXPECT_EQ(first->IngredientTypes, std::vector<IngredientType>{IngredientType::CEREAL});
    // Five to satisfy and two visible, with a single client in the list: these counts do not
    // follow from the list's length.
    EXPECT_EQ(first->ClientsToSatisfy, 5);
    EXPECT_EQ(first->MaxTurns, 99);
    EXPECT_EQ(Ids(first->Clients), std::vector<std::string>{"02_01_mouse"});
    EXPECT_TRUE(first->Bosses.empty());
    EXPECT_EQ(first->CustomGridSize, 3);
    EXPECT_TRUE(first->ForceClientOrder);
    EXPECT_EQ(first->VisibleClients, 2);
}

} // namespace
