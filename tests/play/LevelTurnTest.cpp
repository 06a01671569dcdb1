// Turns of real levels on the game scene: feeding, seats, the boss, the end of a level and
// leaving it, with the board laid by hand and the draws scripted.

#include "play/IngredientManager.h"
#include "play/LevelManager.h"
#include "progress/PlayerCollection.h"
#include "progress/PlayerData.h"
#include "progress/PlayerInfo.h"
#include "progress/PlayerTutorial.h"
#include "support/LevelScene.h"

#include <gtest/gtest.h>

using namespace morsel;
using testing_support::LevelScene;

namespace {

// Three clients who attack late, so that a few turns see no attack unless a test wants one.
const std::vector<std::string> kCalmClients{"01_01_hen", "02_01_mouse", "01_04_mole"};

bool IsOpen(std::string_view view)
{
    const UIView* found = UIManager::Instance()->GetView(view);
    return found && found->IsOpened();
}

std::size_t Seated()
{
    std::size_t seated = 0;
    for (const auto& client : LevelScene::Clients())
        seated += client ? 1 : 0;
    return seated;
}

std::size_t OrdinarySeated()
{
    std::size_t seated = 0;
    for (const auto& client : LevelScene::Clients())
        seated += client && !client->IsBoss() ? 1 : 0;
    return seated;
}

// No attack comes in the next turn.
void Calm()
{
    for (const auto& client : LevelScene::Clients())
        if (client)
            client->ResetCooldown();
}

// The client in that slot is fed to the full by the next scan, from its request laid on the board.
void FeedFully(std::size_t slot)
{
    Client& client = LevelScene::ClientAt(slot);
    client.SatisfyClientTemp();
    ASSERT_TRUE(LevelScene::LayRequest(client));
}

struct LevelTurnTest : ::testing::Test
{
    LevelScene game;
};

TEST_F(LevelTurnTest, FedClientsAreReplacedWhileMoreAreToFeedThanStaySeatedAndTheLastWins)
{
    ASSERT_TRUE(game.Play(LevelScene::MakeLevel(kCalmClients, {}, 5, 10, 3)));
    ASSERT_EQ(Seated(), 3u) << "three slots";

    // With 3 slots and 5 to feed, the first two fed are replaced and the last three leave.
    const std::vector<std::size_t> seatedAfter{3, 3, 2, 1, 0};
    for (std::size_t fed = 0; fed < seatedAfter.size(); ++fed) {
        SCOPED_TRACE(fed);
        Calm();
        FeedFully(0);
        ASSERT_TRUE(game.PlayTurn());
        EXPECT_EQ(Seated(), seatedAfter[fed]);
        EXPECT_EQ(LevelScene::Levels().ClientsLeft(), static_cast<int>(4 - fed));
        EXPECT_EQ(LevelScene::Levels().TurnsLeft(), static_cast<int>(9 - fed));
    }
    EXPECT_TRUE(game.RunUntil([] { return IsOpen("success"); }));
    EXPECT_TRUE(LevelScene::Levels().CanPlay()) << "input comes back after the end too";
    const auto& completed = PlayerData::Part<PlayerInfo>()->CompletedLevels();
    EXPECT_NE(std::find(completed.begin(), completed.end(), "test"), completed.end());
}

TEST_F(LevelTurnTest, TheRowOpensWithNoMoreSlotsThanClientsToFeed)
{
    ASSERT_TRUE(game.Play(LevelScene::MakeLevel(kCalmClients, {}, 2, 10, 3)));
    EXPECT_EQ(Seated(), 2u);
    Calm();
    FeedFully(0);
    ASSERT_TRUE(game.PlayTurn());
    Calm();
    FeedFully(0);
    ASSERT_TRUE(game.PlayTurn());
    EXPECT_EQ(LevelScene::Levels().ClientsLeft(), 0) << "never below zero";
    EXPECT_TRUE(game.RunUntil([] { return IsOpen("success"); }));
}

TEST_F(LevelTurnTest, RunningOutOfTurnsOffersTheContinueOnceAndAddedTurnsArePlayedOnTheSameBoard)
{
    ASSERT_TRUE(game.Play(LevelScene::MakeLevel(kCalmClients, {}, 3, 1, 2)));
    Calm();
    ASSERT_TRUE(game.PlayTurn());
    EXPECT_EQ(LevelScene::Levels().TurnsLeft(), 0);
    EXPECT_TRUE(game.RunUntil([] { return IsOpen("message_fail"); }));
    EXPECT_TRUE(LevelScene::Levels().CanPlay());

    UIManager::Instance()->CloseView("message_fail");
    LevelScene::Levels().AddTurns(1);
    Calm();
    ASSERT_TRUE(game.PlayTurn());
    EXPECT_TRUE(game.RunUntil([] { return IsOpen("fail"); })) << "the offer comes once a level";
}

TEST_F(LevelTurnTest, TheBossEntersInTheTurnThatFedTheLastClientAndFailsItWhenNoTurnIsLeft)
{
    ASSERT_TRUE(game.Play(LevelScene::MakeLevel(kCalmClients, {"01_06_bull"}, 1, 1, 2)));
    EXPECT_EQ(LevelScene::Levels().TotalClients(), 2);
    Calm();
    FeedFully(0);
    ASSERT_TRUE(game.PlayTurn());
    ASSERT_EQ(Seated(), 1u);
    EXPECT_TRUE(LevelScene::ClientAt(0).IsBoss());
    EXPECT_EQ(LevelScene::Levels().ClientsLeft(), 1);
    EXPECT_EQ(LevelScene::Levels().TotalClients(), 2);
    EXPECT_FALSE(LevelScene::Levels().HasBoss()) << "the boss comes once";
    EXPECT_TRUE(game.RunUntil([] { return IsOpen("message_fail"); }));
}

TEST_F(LevelTurnTest, TheFedBossWinsAndABossThatRunsAwayStaysAtTheTable)
{
    ASSERT_TRUE(game.Play(LevelScene::MakeLevel(kCalmClients, {"01_06_bull"}, 1, 5, 2)));
    Calm();
    FeedFully(0);
    ASSERT_TRUE(game.PlayTurn());
    Client& boss = LevelScene::ClientAt(0);
    ASSERT_TRUE(boss.IsBoss());

    Calm();
    boss.SetRanAway(true);
    ASSERT_TRUE(game.PlayTurn());
    ASSERT_EQ(Seated(), 1u);
    EXPECT_EQ(&LevelScene::ClientAt(0), &boss);
    EXPECT_TRUE(boss.IsBoss());

    Calm();
    FeedFully(0);
    ASSERT_TRUE(game.PlayTurn());
    EXPECT_EQ(LevelScene::Levels().ClientsLeft(), 0);
    EXPECT_TRUE(game.RunUntil([] { return IsOpen("success"); }));
}

TEST_F(LevelTurnTest, FriendsCalledWhileTheBossSitsAreSeatedUntilAllAreFed)
{
    ASSERT_TRUE(game.Play(LevelScene::MakeLevel(kCalmClients, {"01_06_bull"}, 2, 20, 2)));
    for (int i = 0; i < 2; ++i) {
        Calm();
        FeedFully(0);
        ASSERT_TRUE(game.PlayTurn());
    }
    ASSERT_EQ(Seated(), 1u);
    ASSERT_TRUE(LevelScene::ClientAt(0).IsBoss());

    // Two friends called: one finds a free slot, the other waits for a seat.
    LevelScene::Levels().AddClient(true);
    LevelScene::Levels().AddClient(true);
    game.Run(1);
    ASSERT_EQ(Seated(), 2u);
    ASSERT_EQ(OrdinarySeated(), 1u);
    EXPECT_EQ(LevelScene::Levels().ClientsLeft(), 3);

    // Feeding the seated friend gives its seat to the other.
    const std::size_t friendSlot = LevelScene::ClientAt(0).IsBoss() ? 1 : 0;
    Calm();
    FeedFully(friendSlot);
    ASSERT_TRUE(game.PlayTurn());
    game.Run(1);
    EXPECT_EQ(Seated(), 2u);
    EXPECT_EQ(OrdinarySeated(), 1u) << "the waiting friend took the seat";
    EXPECT_EQ(LevelScene::Levels().ClientsLeft(), 2);
}

TEST_F(LevelTurnTest, AClientThatRunsAwayIsReplacedAndStillCounts)
{
    ASSERT_TRUE(game.Play(LevelScene::MakeLevel({"01_02_rabbit"}, {}, 3, 10, 1)));
    Client& rabbit = LevelScene::ClientAt(0);
    rabbit.ReduceCooldown(rabbit.AttackCountdown() - 1, false);
    ASSERT_EQ(rabbit.AttackCountdown(), 1);
    ASSERT_TRUE(game.PlayTurn());
    game.Run(1);
    ASSERT_EQ(Seated(), 1u);
    EXPECT_FALSE(LevelScene::ClientAt(0).RanAway());
    EXPECT_EQ(LevelScene::Levels().ClientsLeft(), 3);
}

TEST_F(LevelTurnTest, LeavingInTheMiddleOfATurnEndsItAndTheNextLevelStartsClean)
{
    ASSERT_TRUE(game.Play(LevelScene::MakeLevel(kCalmClients, {"01_06_bull"}, 1, 1, 1)));
    Calm();
    FeedFully(0);
    LevelScene::Levels().UseTurn();
    game.Run(0.6f); // the ingredients are flying to the client
    UIManager::Instance()->OpenView("home");
    game.Run(10);
    EXPECT_FALSE(IsOpen("success"));
    EXPECT_FALSE(IsOpen("message_fail"));
    EXPECT_FALSE(LevelScene::Levels().CanPlay());
    for (const auto& client : LevelScene::Clients())
        EXPECT_FALSE(client && client->IsBoss() && client->GetObject().ActiveInHierarchy())
            << "no boss came in over the home screen";

    ASSERT_TRUE(game.Play(LevelScene::MakeLevel(kCalmClients, {}, 2, 4, 2)));
    EXPECT_EQ(LevelScene::Levels().ClientsLeft(), 2);
    EXPECT_EQ(LevelScene::Levels().TurnsLeft(), 4);
    EXPECT_EQ(Seated(), 2u);
    const UIView* view = UIManager::Instance()->GetView("game");
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetObject().Rect().LocalScale(), glm::vec3(1)) << "no shake left over";
}

// What a request laid on the board is worth: a point a cell, and for each ingredient type the
// level of its first cell's ingredient less one.
float Worth(const Shape& request)
{
    const PlayerCollection& collection = *PlayerData::Part<PlayerCollection>();
    float points = 0;
    std::vector<IngredientType> counted;
    for (const auto& column : request.Cells())
        for (const ShapeCell* cell : column) {
            if (!cell || !cell->GetIngredient())
                continue;
            const IngredientData& data = *cell->GetIngredient()->Data();
            points += 1;
            if (std::find(counted.begin(), counted.end(), data.Type) == counted.end()) {
                counted.push_back(data.Type);
                points += static_cast<float>(collection.GetIngredientLevel(data.Id) - 1);
            }
        }
    return points;
}

// The boss of a level with no other client sits after the first turn, and is hungry enough
// to show what one match is worth.
TEST_F(LevelTurnTest, AMatchIsWorthItsCellsAndOnceForEachTypeTheIngredientsLevelLessOne)
{
    ASSERT_TRUE(game.Play(LevelScene::MakeLevel(kCalmClients, {"06_06_dragon"}, 0, 10, 1)));
    ASSERT_TRUE(game.PlayTurn());
    ASSERT_EQ(Seated(), 1u);
    Client& boss = LevelScene::ClientAt(0);
    ASSERT_TRUE(boss.IsBoss());

    for (int raise : {0, 400}) {
        SCOPED_TRACE(raise);
        // The request's first ingredient grows a few levels.
        if (raise > 0)
            PlayerData::Part<PlayerCollection>()->IncreaseIngredientXp(
                LevelScene::FirstCell(*boss.Request())->GetIngredient()->Data()->Id, raise);
        const float expected = Worth(*boss.Request());
        const float before = boss.Satiety();
        ASSERT_TRUE(LevelScene::LayRequest(boss));
        Calm();
        ASSERT_TRUE(game.PlayTurn());
        EXPECT_FLOAT_EQ(boss.Satiety() - before, expected);
        EXPECT_NE(boss.Request(), nullptr) << "a hungry client asks again";
    }

    // An extra completion after the match feeds the only one there, the boss, with the cells of
    // the request it shows by then; the board gives nothing for it.
    LevelScene::Levels().SetShouldCompleteRandomRequest(true);
    const float expected = Worth(*boss.Request());
    const float before = boss.Satiety();
    ASSERT_TRUE(LevelScene::LayRequest(boss));
    Calm();
    ASSERT_TRUE(game.PlayTurn());
    EXPECT_FALSE(LevelScene::Levels().ShouldCompleteRandomRequest());
    EXPECT_GE(boss.Satiety() - before, expected + 1);
}

// Obstacles count down once a turn and go when they reach zero; an endless one stays.
TEST_F(LevelTurnTest, ExpiringObstaclesLeaveTheBoardWhenTheirTurnsAreUp)
{
    ASSERT_TRUE(game.Play(LevelScene::MakeLevel(kCalmClients, {}, 3, 10, 1)));
    IngredientManager& ingredients = *IngredientManager::Instance();
    LevelScene::Lay(ingredients.GetObstacleForId("web"), {5, 5});
    LevelScene::Lay(ingredients.GetObstacleForId("infiniteRock"), {5, 4});
    const auto lying = [](glm::ivec2 at) { return !LevelScene::Board().Cell(at.x, at.y)->IsEmpty(); };
    for (const auto& [turn, web] : std::vector<std::pair<int, bool>>{{1, true}, {2, true}, {3, false}}) {
        SCOPED_TRACE(turn);
        Calm();
        ASSERT_TRUE(game.PlayTurn());
        EXPECT_EQ(lying({5, 5}), web);
        EXPECT_TRUE(lying({5, 4}));
    }
}

// Levels played to their end by the finger: each piece dragged from the tray starts the turn.
TEST_F(LevelTurnTest, ALevelIsWonByDraggedPieces)
{
    ASSERT_TRUE(game.Play(LevelScene::MakeLevel(kCalmClients, {}, 2, 10, 1)));
    for (int fed = 0; fed < 2; ++fed) {
        SCOPED_TRACE(fed);
        Calm();
        FeedFully(0);
        const auto place = LevelScene::FreePlaceFor(0);
        ASSERT_TRUE(place);
        ASSERT_TRUE(game.DragPieceTo(0, *place)) << "the piece was taken";
        ASSERT_TRUE(game.FinishTurn());
    }
    EXPECT_EQ(LevelScene::Levels().ClientsLeft(), 0);
    EXPECT_EQ(LevelScene::Levels().TurnsLeft(), 8);
    EXPECT_TRUE(game.RunUntil([] { return IsOpen("success"); }));
}

TEST_F(LevelTurnTest, ALevelIsLostByDraggedPiecesThatFeedNobody)
{
    ASSERT_TRUE(game.Play(LevelScene::MakeLevel(kCalmClients, {}, 2, 2, 2)));
    for (int turn = 0; turn < 2; ++turn) {
        Calm();
        const auto place = LevelScene::FreePlaceFor(0);
        ASSERT_TRUE(place);
        ASSERT_TRUE(game.DragPieceTo(0, *place));
        ASSERT_TRUE(game.FinishTurn());
    }
    EXPECT_EQ(LevelScene::Levels().TurnsLeft(), 0);
    EXPECT_EQ(LevelScene::Levels().ClientsLeft(), 2);
    EXPECT_TRUE(game.RunUntil([] { return IsOpen("message_fail"); }));
}

// The tutorial's overlay holds the game still while it explains; the tests play on without it.
void CloseOverlay(LevelScene& game)
{
    if (IsOpen("tutorial"))
        UIManager::Instance()->CloseView("tutorial");
    ASSERT_TRUE(game.RunUntil([] { return !IsOpen("tutorial"); }));
}

struct TutorialTurnTest : ::testing::Test
{
    LevelScene game{0};
};

TEST_F(TutorialTurnTest, TheFirstRunLevelNeverUsesUpTurns)
{
    ASSERT_TRUE(game.RunUntilLoaded([] { return LevelScene::Levels().CanPlay(); }));
    CloseOverlay(game);
    const int turns = LevelScene::Levels().TurnsLeft();
    int heard = 0;
    engine::Subscription changed =
        LevelScene::Levels().OnTurnChanged().Subscribe([&heard](bool) { ++heard; });
    ASSERT_TRUE(game.PlayTurn());
    EXPECT_EQ(LevelScene::Levels().TurnsLeft(), turns);
    EXPECT_EQ(heard, 0);
}

TEST_F(TutorialTurnTest, AClientFedAtTheStepThatWaitsForItMovesTheTutorialOn)
{
    ASSERT_TRUE(game.RunUntilLoaded([] { return LevelScene::Levels().CanPlay(); }));
    PlayerTutorial& tutorial = *PlayerData::Part<PlayerTutorial>();
    while (tutorial.CurrentStepIndex() < 3)
        ASSERT_TRUE(tutorial.NextStep());
    CloseOverlay(game);

    FeedFully(0);
    LevelScene::Levels().UseTurn();
    EXPECT_TRUE(game.RunUntil([] { return IsOpen("tutorial"); }, 20)) << "the overlay opens on the next step";
    EXPECT_EQ(tutorial.CurrentPhase(), 0);
    EXPECT_EQ(tutorial.CurrentStepIndex(), 4);
}

} // namespace
