#include "scene/templates/ClientTemplates.h"

#include "foundation/presentation/AddressableImage.h"
#include "play/Client.h"
#include "play/ClientManager.h"
#include "support/TableScene.h"

#include <filesystem>
#include <gtest/gtest.h>

using namespace morsel;
using testing_support::TableScene;

namespace {

bool PortraitsShown()
{
    for (const auto& client : ClientManager::Instance()->CurrentClients())
        if (!client->GetObject().Get<AddressableImage>("Image").GetSprite())
            return false;
    return true;
}

// A row of three at the table, one of them enraged, and a row with the boss, kept as pictures
// to look at beside the in-level look.
TEST(ClientTemplatesPicture, ARowOfClientsAtTheTable)
{
    TableScene table;
    table.StartLevel(TableScene::Level({"02_01_mouse", "02_02_fox", "01_05_frog"}, 5, 3, true));
    const engine::RoutineHandle seating = ClientManager::Instance()->Setup(*table.row);
    ASSERT_TRUE(table.game.RunUntil([&] { return !seating; }));
    Client& mouse = *ClientManager::Instance()->CurrentClients()[0];
    Client& fox = *ClientManager::Instance()->CurrentClients()[1];
    EXPECT_TRUE(table.game.RunUntilLoaded([&] { return PortraitsShown(); }));
    mouse.IncreaseSatiety(2);
    fox.IncreaseCooldown(-4);
    table.game.Run(1.3f);
    EXPECT_TRUE(
        table.game.host.Picture((std::filesystem::temp_directory_path() / "morsel-client-row.png").string()));

    // The frog leaves with thirty coins and three diamonds.
    Client& frog = *ClientManager::Instance()->CurrentClients()[2];
    table.random->QueueValue(1);
    for (int draw : {30, 30, 30})
        table.random->QueueRange(draw);
    table.random->QueueValue(0);
    table.random->QueueRange(3);
    frog.IncreaseSatiety(frog.Hunger());
    frog.DropLoot();
    table.game.Run(0.45f);
    EXPECT_TRUE(table.game.host.Picture(
        (std::filesystem::temp_directory_path() / "morsel-client-drop.png").string()));

    ClientManager::Instance()->RemoveAll();
    table.game.Run(0.3f);
    table.StartLevel(TableScene::Level({"02_03_owl"}, 1, 1, true, {"02_06_grizzly"}));
    const engine::RoutineHandle single = ClientManager::Instance()->Setup(*table.row);
    ASSERT_TRUE(table.game.RunUntil([&] { return !single; }));
    ClientManager::Instance()->CreateBoss(true, true);
    EXPECT_TRUE(table.game.RunUntilLoaded([&] { return PortraitsShown(); }));
    table.game.Run(1);
    EXPECT_TRUE(
        table.game.host.Picture((std::filesystem::temp_directory_path() / "morsel-boss-row.png").string()));
}

} // namespace
