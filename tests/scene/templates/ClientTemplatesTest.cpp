/*
 * Seats clients at a table on the virtual clock, with random draws queued by the test, to judge
 * how their templates look and fit. The first test stages a row, a loot drop and a boss, and saves
 * a picture of each for a person to look at. The second measures requests against their bubble in
 * world coordinates. In both, a level has to be started before clients are seated, and queued
 * draws have to be in place before the call that uses them.
 */
#include "scene/templates/ClientTemplates.h"

#include "foundation/presentation/AddressableImage.h"
#include "play/Client.h"
#include "play/ClientManager.h"
#include "play/Shape.h"
#include "play/ShapeCell.h"
#include "support/TableScene.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>

using namespace morsel;
using testing_support::TableScene;

namespace {

// True once no current client lacks its portrait. It is also true when there are no clients, so
// wait for the seating to finish before relying on it.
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
    // The handle turns false when the seating routine ends. The wait is fatal because the clients
    // are indexed right after it.
    ASSERT_TRUE(table.game.RunUntil([&] { return !seating; }));
    Client& mouse = *ClientManager::Instance()->CurrentClients()[0];
    Client& fox = *ClientManager::Instance()->CurrentClients()[1];
    // Portraits arrive separately from the seating, so the picture has to wait for them too.
    EXPECT_TRUE(table.game.RunUntilLoaded([&] { return PortraitsShown(); }));
    mouse.IncreaseSatiety(2);
    fox.IncreaseCooldown(-4);
    table.game.Run(1.3f);
    EXPECT_TRUE(
        table.game.host.Picture((std::filesystem::temp_directory_path() / "morsel-client-row.png").string()));

    // The frog leaves with thirty coins and three diamonds.
    Client& frog = *ClientManager::Instance()->CurrentClients()[2];
    // The queued draws are handed out in order, so they must match the sequence in which the loot
    // asks for them; a draw added to or dropped from the loot code shifts the rest.
    table.random->QueueValue(1);
    for (int draw : {30, 30, 30})
        table.random->QueueRange(draw);
    table.random->QueueValue(0);
    table.random->QueueRange(3);
    // Fed its full hunger at once, the frog is satisfied before it drops its loot.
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

// Every request, the hard ones included, lies wholly inside its bubble at any quarter turn, below
// the satiety pill, and its cells read at nearly the board's size.
TEST(ClientTemplatesPicture, EveryRequestFitsItsBubbleAtAnyTurn)
{
    TableScene table;
    table.StartLevel(TableScene::Level({"02_01_mouse"}, 5, 3), true);
    Client& boss = table.Seat(TableScene::Record({.ingredientsPerRequest = 3}), false, true);
    const engine::Object& content = boss.GetObject().Get("ShapeContainer/BubbleContent");
    const engine::RectTransform& pill = boss.GetObject().Get("ShapeContainer/BubbleOutline/Pill").Rect();
    table.game.Run(0.5f);
    // Gives a rectangle's lowest and highest world corner. A turn can swap them: a quarter turn
    // takes (-1, -2) and (1, 2) to (2, -1) and (-2, 1), and the minimum and maximum restore (-2,
    // -1) and (2, 1). Two opposite corners are enough only at quarter turns.
    const auto corners = [](const engine::RectTransform& rect) {
        const engine::Rect local = rect.LocalRect();
        const glm::vec3 a = rect.TransformPoint(glm::vec3(local.Min(), 0));
        const glm::vec3 b = rect.TransformPoint(glm::vec3(local.Max(), 0));
        return std::pair{glm::min(glm::vec2(a), glm::vec2(b)), glm::max(glm::vec2(a), glm::vec2(b))};
    };
    // Measured once for the whole test, so the bubble and the pill must stay where they are while
    // requests change.
    const auto [inMin, inMax] = corners(content.Rect());
    const float pillBottom = corners(pill).first.y;
    float smallest = 1e9f;
    for (int rotation = 0; rotation < 4; ++rotation)
        for (int request = 0; request < 12; ++request) {
            // Fixes the turn of the request created on the next line; the shape itself is left to
            // chance, hence twelve tries per turn.
            table.random->QueueRange(rotation);
            boss.CreateShape(true);
            table.game.Run(0.3f);
            ASSERT_NE(boss.Request(), nullptr);
            for (const auto& column : boss.Request()->Cells())
                for (const ShapeCell* cell : column) {
                    // A hole in the shape is a null cell.
                    if (!cell)
                        continue;
                    const auto [min, max] = corners(cell->Rect());
                    SCOPED_TRACE(testing::Message()
                                 << boss.Request()->GetObject().Name() << " turned " << rotation * 90);
                    EXPECT_GE(min.x, inMin.x - 0.5f);
                    EXPECT_LE(max.x, inMax.x + 0.5f);
                    EXPECT_GE(min.y, inMin.y - 0.5f);
                    // The ceiling is whichever is lower, the top of the bubble or the underside of
                    // the pill.
                    EXPECT_LE(max.y, std::min(inMax.y, pillBottom) + 0.5f);
                    smallest = std::min(smallest, max.x - min.x);
                }
        }
    const float toCanvas = 1080.0f / 540; // the table's screen is half the reference canvas
    // On this screen the limit of 75 canvas units is 37.5 pixels.
    EXPECT_GE(smallest * toCanvas, 75.0f) << "a request's cell on the reference canvas";
}

} // namespace
