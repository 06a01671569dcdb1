#include "play/ClientManager.h"

#include "engine/core/Time.h"
#include "foundation/content/ContentFile.h"
#include "foundation/content/FileRecords.h"
#include "foundation/presentation/UIManager.h"
#include "foundation/utils/Pool.h"
#include "play/Bullet.h"
#include "play/Client.h"
#include "play/Loot.h"
#include "play/Shape.h"
#include "play/ShapeCell.h"
#include "progress/PlayerCollection.h"
#include "progress/PlayerData.h"
#include "support/LogCapture.h"
#include "support/PackedFolder.h"
#include "support/TableScene.h"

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

namespace {

using testing_support::TableScene;

struct ClientRowTest : ::testing::Test
{
    explicit ClientRowTest(int tutorialPhase = TableScene::kTutorialDone) : table(tutorialPhase) {}

    TableScene table;
    ClientManager& Manager() const { return *ClientManager::Instance(); }

    // The row of the level, seated to the end of its entrance.
    void SeatRow(std::shared_ptr<const LevelData> level)
    {
        table.StartLevel(std::move(level));
        const engine::RoutineHandle seating = Manager().Setup(*table.row);
        ASSERT_TRUE(table.game.RunUntil([&] { return !seating; }));
    }
    std::vector<std::string> Seated() const
    {
        std::vector<std::string> ids;
        for (const auto& client : Manager().CurrentClients())
            ids.push_back(client ? client->Data()->Id : "gone");
        return ids;
    }
    std::size_t Slots() const { return table.row->ChildCount(); }
    // Each client sits in the slot of its place in the list.
    void ExpectInOrder() const
    {
        const auto& clients = Manager().CurrentClients();
        for (std::size_t i = 0; i < clients.size(); ++i)
            EXPECT_EQ(clients[i]->GetObject().Parent(), &table.row->Child(i)) << "client " << i;
    }
    void Run(engine::Routine routine)
    {
        const engine::RoutineHandle running = Manager().StartRoutine(std::move(routine));
        ASSERT_TRUE(table.game.RunUntil([&] { return !running; }));
    }
};

// How many slots the row opens: the level's, else two or three by chance, and never more than
// the clients it has to feed.
TEST_F(ClientRowTest, TheRowOpensWithTheLevelsSlotsAndNoMoreThanClientsToFeed)
{
    struct Case
    {
        int visible;
        int toFeed;
        int drawn; // the chance's pick when the level leaves it open
        std::size_t slots;
    };
    for (const Case& c :
         {Case{0, 5, 2, 2}, Case{0, 5, 3, 3}, Case{2, 5, 0, 2}, Case{3, 2, 0, 2}, Case{1, 4, 0, 1}}) {
        SCOPED_TRACE(testing::Message() << c.visible << " slots, " << c.toFeed << " to feed");
        if (c.visible == 0)
            table.random->QueueRange(c.drawn);
        SeatRow(TableScene::Level({"01_01_hen"}, c.toFeed, c.visible));
        EXPECT_EQ(Slots(), c.slots);
        EXPECT_EQ(Manager().CurrentClients().size(), c.slots);
        EXPECT_EQ(Manager().VisibleClientsCount(), static_cast<int>(c.slots));
        ExpectInOrder();
    }
}

// The next client: in the level's order, or by weight, the heaviest first; each draw is one
// float over the summed weights (the request of each newcomer then draws one of its own).
TEST_F(ClientRowTest, ClientsComeInTheLevelsOrderOrByWeight)
{
    const auto hen = TableScene::Record({.id = "01_01_hen", .hunger = 4, .appearanceRate = 1});
    const auto rabbit = TableScene::Record({.id = "01_02_rabbit", .hunger = 4, .appearanceRate = 3});
    const auto idle = TableScene::Record({.id = "01_03_snail", .hunger = 4, .appearanceRate = 0});
    struct Case
    {
        const char* name;
        std::vector<std::shared_ptr<ClientData>> candidates;
        bool forced;
        std::vector<float> draws;
        std::vector<std::string> seated;
    };
    const Case cases[] = {
        {"forced order cycles", {hen, rabbit}, true, {}, {"01_01_hen", "01_02_rabbit", "01_01_hen"}},
        {"by weight, the heavier first",
         {hen, rabbit},
         false,
         {0.7f, 0.9f, 0.8f, 0.9f, 0.2f, 0.9f},
         {"01_02_rabbit", "01_01_hen", "01_02_rabbit"}},
        {"weights of 0 give the first",
         {idle, TableScene::Record({.id = "01_04_mole", .hunger = 4})},
         false,
         {0, 0.9f, 0, 0.9f, 0, 0.9f},
         {"01_03_snail", "01_03_snail", "01_03_snail"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto level = TableScene::Level({}, 5, 3, c.forced);
        level->Clients.assign(c.candidates.begin(), c.candidates.end());
        for (float draw : c.draws)
            table.random->QueueValue(draw);
        SeatRow(level);
        EXPECT_EQ(Seated(), c.seated);
    }
}

// With no candidate, forced order says so as weighted order does, and seats nobody; weighted
// order still makes its draw for each slot.
TEST_F(ClientRowTest, NoCandidateSeatsNobodyInEitherOrder)
{
    for (bool forced : {false, true}) {
        testing_support::LogCapture log;
        table.random->ClearDraws();
        SeatRow(TableScene::Level({"not_a_client"}, 3, 2, forced));
        EXPECT_TRUE(log.Contains("ClientManager: NO CLIENT FOUND"));
        EXPECT_TRUE(Manager().CurrentClients().empty());
        EXPECT_EQ(Slots(), 2u) << "the slots stay, empty";
        EXPECT_EQ(table.random->Draws(),
                  forced ? std::vector<std::string>{} : std::vector<std::string>(2, "float [0, 0]"));
    }
}

// A replaced client leaves its slot, the others close up, and the newcomer takes the last slot
// and skips its first countdown; a removal with its slot shrinks the row. Every client seated
// counts one meeting.
TEST_F(ClientRowTest, ReplacingAndRemovingKeepTheRowInOrder)
{
    auto counting =
        TableScene::Record({.id = "01_01_hen", .hunger = 4, .attackCountdown = 3, .effects = "UseTurn"});
    auto level = TableScene::Level({}, 6, 3, true, {"01_06_bull"});
    level->Clients = {counting};
    SeatRow(level);
    ASSERT_EQ(Manager().CurrentClients().size(), 3u);
    Client* first = Manager().CurrentClients()[0].Get();
    Client* second = Manager().CurrentClients()[1].Get();
    Client* third = Manager().CurrentClients()[2].Get();

    const engine::RoutineHandle replacing = Manager().ReplaceClient(*first);
    ASSERT_TRUE(table.game.RunUntil([&] { return !replacing; }));
    ASSERT_EQ(Manager().CurrentClients().size(), 3u);
    EXPECT_EQ(Manager().CurrentClients()[0].Get(), second);
    EXPECT_EQ(Manager().CurrentClients()[1].Get(), third);
    Client* newcomer = Manager().CurrentClients()[2].Get();
    table.game.Run(0.3f);
    ExpectInOrder();
    const engine::RoutineHandle firstTurn = newcomer->UseTurn();
    ASSERT_TRUE(table.game.RunUntil([&] { return !firstTurn; }));
    EXPECT_EQ(newcomer->AttackCountdown(), 3) << "it waits on its first turn";

    Run(Manager().RemoveClientCoroutine(third, true));
    EXPECT_EQ(Slots(), 2u);
    EXPECT_EQ(Manager().CurrentClients().size(), 2u);
    table.game.Run(0.3f);
    ExpectInOrder();

    Client* boss = Manager().CreateBoss(true, true);
    ASSERT_NE(boss, nullptr);
    EXPECT_TRUE(boss->IsBoss());
    EXPECT_EQ(boss->Data()->Id, "01_06_bull");
    EXPECT_EQ(boss->GetPoolId(), "boss");
    ExpectInOrder();
    auto& collection = *PlayerData::Part<PlayerCollection>();
    EXPECT_EQ(collection.GetEncounter("01_01_hen"), 4) << "three seated and a replacement";
    EXPECT_EQ(collection.GetEncounter("01_06_bull"), 1);
}

// The effects that act on every client at once.
TEST_F(ClientRowTest, EffectsOnEveryClientSpareTheOneTheyExcept)
{
    auto level = TableScene::Level({}, 5, 3, true);
    level->Clients = {
        TableScene::Record({.id = "01_01_hen", .hunger = 4, .attackCountdown = 3, .effects = "UseTurn"}),
        TableScene::Record({.id = "01_02_rabbit", .hunger = 4, .attackCountdown = 1, .effects = "UseTurn"}),
        TableScene::Record({.id = "01_03_snail", .hunger = 4, .attackCountdown = 5, .effects = "UseTurn"})};
    SeatRow(level);
    const auto countdowns = [this] {
        std::vector<int> values;
        for (const auto& client : Manager().CurrentClients())
            values.push_back(client->AttackCountdown());
        return values;
    };
    Client* hen = Manager().CurrentClients()[0].Get();
    Manager().ReduceCooldownAll(Manager().CurrentClients()[2].Get());
    EXPECT_EQ(countdowns(), (std::vector{2, 1, 5})) << "never below 1, the attacker spared";
    Manager().IncreaseCooldownAll();
    EXPECT_EQ(countdowns(), (std::vector{3, 2, 6}));
    Manager().ResetCooldownAll();
    EXPECT_EQ(countdowns(), (std::vector{3, 1, 5}));

    const Shape* own = hen->Request();
    const Shape* other = Manager().CurrentClients()[1]->Request();
    Manager().ChangeRequestsAll(hen);
    EXPECT_EQ(hen->Request(), own);
    EXPECT_NE(Manager().CurrentClients()[1]->Request(), other);
    EXPECT_FALSE(Manager().GetRequestIngredients().empty());
}

// Leaving the level: every client hides and stops what it was doing, but stays listed until the
// next level clears the row.
TEST_F(ClientRowTest, RemovingAllHidesTheClientsAndClearingFreesTheRow)
{
    SeatRow(TableScene::Level({"01_01_hen"}, 5, 3));
    Client* first = Manager().CurrentClients()[0].Get();
    engine::RoutineHandle feeding = first->IncreaseSatiety(1);
    const engine::RoutineHandle leaving = Manager().RemoveAll();
    EXPECT_TRUE(!feeding || feeding->IsDone()) << "stopped with the level";
    ASSERT_TRUE(table.game.RunUntil([&] { return !leaving; }));
    table.game.Run(0.1f);
    EXPECT_EQ(Manager().CurrentClients().size(), 3u);
    EXPECT_EQ(first->GetObject().Get("Image").Rect().LocalScale().x, 0);
    Manager().Clear();
    EXPECT_TRUE(Manager().CurrentClients().empty());
    EXPECT_EQ(Slots(), 0u);
    EXPECT_FALSE(first->GetObject().ActiveSelf()) << "back in the pool";
}

// The first-run tutorial's clients are copies: the second is the attacker that teaches the
// countdown, the others have no attack and drop no card; the catalog keeps its records.
struct TutorialRowTest : ClientRowTest
{
    // The first run opens the tutorial level on the in-level screen, whose overlay stops the
    // time: the test lets the screen's row settle, then runs the time again.
    TutorialRowTest() : ClientRowTest(0)
    {
        engine::Time::SetTimeScale(1);
        if (UIManager::Instance()->GetView("game")) {
            EXPECT_TRUE(table.game.RunUntil([] { return LevelManager::Instance()->CanPlay(); }));
        }
        engine::Time::SetTimeScale(1);
    }
};

TEST_F(TutorialRowTest, TheSecondClientOfTheTutorialAttacksWithRocks)
{
    SeatRow(LevelData::GetLevelTutorial());
    ASSERT_EQ(Manager().CurrentClients().size(), 2u);
    Run(Manager().RemoveClientCoroutine(Manager().CurrentClients()[0], false));
    Manager().CreateClient(true, false);
    const auto& clients = Manager().CurrentClients();
    ASSERT_EQ(clients.size(), 2u);
    const Client& attacker = *clients[0];
    const Client& newcomer = *clients[1];
    EXPECT_EQ(attacker.Hunger(), 8);
    EXPECT_EQ(attacker.AttackCountdown(), 3);
    EXPECT_EQ(attacker.Data()->AttackCountdown, 9);
    EXPECT_EQ(attacker.Data()->CardDropRate, 1);
    EXPECT_EQ(attacker.Data()->DiamondDropRate, 0);
    EXPECT_EQ(attacker.Data()->Effects.size(), 1u);
    EXPECT_NE(attacker.Data()->Description.value_or("").find("<wave a=0.1>"), std::string::npos);
    EXPECT_EQ(newcomer.Hunger(), 4);
    EXPECT_FALSE(newcomer.CanAttack());
    EXPECT_EQ(newcomer.Data()->CardDropRate, 0);
    const auto catalog = Manager().GetClient("02_01_mouse");
    EXPECT_NE(attacker.Data(), catalog);
    EXPECT_EQ(catalog->Hunger, 7) << "the catalog record is unchanged";
}

} // namespace

namespace {

// A client met counts half of its share of the catalog, its card the other half.
TEST_F(ClientRowTest, CompletionCountsMeetingsAndCardsByHalves)
{
    const float share = 1.0f / static_cast<float>(Manager().AllClients().size());
    EXPECT_FLOAT_EQ(Manager().GetCompletion(), 0);
    SeatRow(TableScene::Level({"01_01_hen"}, 2, 2));
    EXPECT_FLOAT_EQ(Manager().GetCompletion(), share / 2) << "met twice, counted once";
    TableScene::OwnCards({"01_01_hen", "01_06_bull"});
    EXPECT_FLOAT_EQ(Manager().GetCompletion(), 1.5f * share) << "the bull is not met yet";
}

} // namespace

namespace {

// What was still flying when the level was left is gone when the next one sets up its row.
TEST_F(ClientRowTest, TheNextLevelFindsNoPickupOrShotStillFlying)
{
    SeatRow(TableScene::Level({"01_01_hen"}, 5, 3));
    Client& client = *Manager().CurrentClients()[0];
    client.InstantiateLoot("loot_coin");
    std::vector<Loot*> pickups;
    table.table->GetComponentsInChildren(pickups);
    ASSERT_EQ(pickups.size(), 1u);
    Loot& pickup = *pickups.front();
    auto& shot = dynamic_cast<Bullet&>(*Pool::Instance()->GetObject("bullet"));
    shot.GetObject().SetParent(&client.AttackCell()->GetObject(), false);
    bool landed = false;
    shot.GoTo(table.row->Rect(), true, [&landed] { landed = true; });
    table.game.Run(0.1f);
    Manager().RemoveAll();
    Manager().Clear();
    pickups.clear();
    table.table->GetComponentsInChildren(pickups);
    EXPECT_TRUE(pickups.empty());
    EXPECT_FALSE(shot.GetObject().ActiveSelf()) << "back in its pool";

    // The same pickup handed out again, standing still: its old flight is over for good.
    Poolable* again = nullptr;
    for (int i = 0; i < 16 && again != &pickup; ++i) {
        again = Pool::Instance()->GetObject("loot_coin");
        again->GetObject().SetParent(table.table, true);
    }
    ASSERT_EQ(again, &pickup);
    table.game.Run(2);
    EXPECT_FALSE(landed) << "a shot put away does not land";
    EXPECT_TRUE(pickup.GetObject().ActiveSelf()) << "not put away by the flight it had before";
}

} // namespace
