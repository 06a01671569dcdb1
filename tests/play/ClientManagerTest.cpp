#include "play/ClientManager.h"

#include "foundation/content/ContentFile.h"
#include "foundation/content/FileRecords.h"
#include "support/LogCapture.h"
#include "support/PackedFolder.h"

#include <gtest/gtest.h>

using namespace morsel;
using testing_support::LogCapture;
using testing_support::PackedFolder;

namespace {

struct ClientManagerTest : ::testing::Test
{
    engine::Scene scene;
    ClientManager& manager = scene.CreateObject("clients").AddComponent<ClientManager>();
};

TEST_F(ClientManagerTest, TheCatalogHoldsTheShippedClientsInFileOrder)
{
    const PackedFolder folder = PackedFolder::Shipped();
    ASSERT_TRUE(manager.Load());
    const ClientsJSON file = ContentFile::Read<ClientsJSON>().value_or(ClientsJSON{});
    ASSERT_EQ(manager.AllClients().size(), file.Clients.size());
    ASSERT_FALSE(file.Clients.empty());
    EXPECT_EQ(manager.AllClients().front()->Id, file.Clients.front().id);
    EXPECT_EQ(manager.AllClients().back()->Id, file.Clients.back().id);
    EXPECT_EQ(ClientManager::Instance(), &manager);
}

TEST_F(ClientManagerTest, AClientIsFoundByItsExactIdAndTheFirstOneWins)
{
    const PackedFolder folder = PackedFolder::Empty("client_manager");
    folder.Write("Data/clients.json",
                 R"({"Clients": [{"id": "hen", "hunger": 4}, {"id": "owl"}, {"id": "hen", "hunger": 9}]})");
    ASSERT_TRUE(manager.Load());
    ASSERT_NE(manager.GetClient("hen"), nullptr);
    EXPECT_EQ(manager.GetClient("hen")->Hunger, 4.0f);
    EXPECT_EQ(manager.GetClient("hen"), manager.GetClient("hen")) << "shared, not copied";
    EXPECT_EQ(manager.GetClient("Hen"), nullptr);
    EXPECT_EQ(manager.GetClient(" owl"), nullptr);
    EXPECT_EQ(manager.GetClient(""), nullptr);
}

TEST_F(ClientManagerTest, AnUnusableFileLeavesTheCatalogEmptyAndSaysSo)
{
    const PackedFolder folder = PackedFolder::Empty("client_manager");
    folder.Write("Data/clients.json", R"({"Clients": [{"id": "hen"}, {"id": "owl", "hunger": "a lot"}]})");
    LogCapture log;
    EXPECT_FALSE(manager.Load());
    EXPECT_TRUE(manager.AllClients().empty()) << "no client of a broken file is kept";
    EXPECT_TRUE(log.Contains("Data/clients cannot be used: Clients[1].hunger is not a number"));
}

} // namespace
