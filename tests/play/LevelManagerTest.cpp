/*
 * Runs a level manager over a small set of worlds and levels and follows the player's progress
 * through it. The manager holds the worlds and the state of the level in play, while the selected
 * world, the latest level and the hard-mode progress live in the player's saved data, which the
 * tests set directly to reach a situation. Setup has to come before turns, clients, failure or
 * completion are looked at, because it starts the level's counts afresh. Events are heard through
 * subscriptions kept in local variables, and they stop with the test.
 */
#include "play/LevelManager.h"

#include "support/LogCapture.h"
#include "support/ProgressScene.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace morsel;
using testing_support::ProgressScene;

namespace {

// Worlds of three, one and no levels (the last also holds a level whose world id differs by
// a space), the second level with a boss.
struct LevelManagerTest : ::testing::Test
{
    ProgressScene game{"level_manager"};

    LevelManagerTest()
    {
        // The content is written in the constructor because Start, its last step, loads it. Mouse
        // and cat have cards that add turns and bear has one that does not, so the turn bonus can
        // be checked to leave the bear out.
        game.folder.Write("Data/clients.json", R"({"Clients": [
            {"id": "mouse", "cardEffect": "IncreaseTurns", "cardValue": 1.5},
            {"id": "cat", "cardEffect": "IncreaseTurns", "cardValue": 1.0},
            {"id": "bear", "cardEffect": "ReduceHunger", "cardValue": 9}]})");
        game.folder.Write("Data/worlds.json", R"({"Worlds": [
            {"id": "garden"}, {"id": "empty"}, {"id": "woods"}]})");
        // The garden's levels are interleaved with others, so file order within a world is put to
        // the test. The level e1 names its world with a trailing space.
        game.folder.Write("Data/levels.json", R"({"Levels": [
            {"worldId": "garden", "id": "g1", "ingredientTypes": "", "clientIds": "mouse", "maxTurns": 20,
             "clientsToSatisfy": 5},
            {"worldId": "woods", "id": "w1", "ingredientTypes": "", "clientIds": "cat", "bossIds": "mouse"},
            {"worldId": "garden", "id": "g2", "ingredientTypes": "", "clientIds": "cat,mouse", "bossIds": "bear",
             "maxTurns": 20, "clientsToSatisfy": 5},
            {"worldId": "empty ", "id": "e1", "ingredientTypes": "", "clientIds": "cat"},
            {"worldId": "garden", "id": "g3", "ingredientTypes": "", "clientIds": "mouse"}]})");
        for (const char* file : {"ingredients", "obstacles", "LevelCurve", "rewards", "missions", "profiles"})
            game.CopyShipped(std::string("Data/") + file + ".json");
        game.Start();
    }

    // Fetched anew on each call, as are the helpers below that build on it, so they stay right
    // after a test starts the game again.
    static LevelManager& Levels() { return *LevelManager::Instance(); }
    static PlayerInfo& Info() { return ProgressScene::Player<PlayerInfo>(); }
    static const WorldData& World(std::size_t index) { return *Levels().Worlds()[index]; }
    static const LevelData& Level(std::size_t world, std::size_t index)
    {
        return *World(world).Levels[index];
    }
};

TEST_F(LevelManagerTest, WorldsKeepFileOrderWithTheirOwnLevelsAndWorldsWithoutLevelsAreDropped)
{
    // The ids are compared exactly, so e1 does not belong to the world empty. That world is left
    // without levels and dropped, which moves woods from position 2 in the file to index 1.
    ASSERT_EQ(Levels().Worlds().size(), 2u);
    EXPECT_EQ(World(0).Id, "garden");
    EXPECT_EQ(World(1).Id, "woods");
    ASSERT_EQ(World(0).Levels.size(), 3u);
    EXPECT_EQ(Level(0, 1).Id, "g2");
    EXPECT_EQ(Level(0, 2).Id, "g3");

    // The fixture's manager has already loaded, so the broken file is met just by the second
    // manager made here.
    game.folder.Write("Data/levels.json", "not a level");
    LevelManager& other = game.scene->CreateObject("other").AddComponent<LevelManager>();
    EXPECT_FALSE(other.Load());
    EXPECT_TRUE(other.Worlds().empty());
}

TEST_F(LevelManagerTest, TheCurrentWorldFollowsTheSelectionWithinTheList)
{
    // An index outside the list is brought to the nearest end: with two worlds 7 becomes 1 and -3
    // becomes 0.
    for (const auto& [index, expected] : std::vector<std::pair<int, const char*>>{
             {1, "woods"}, {7, "woods"}, {-3, "garden"}, {0, "garden"}}) {
        Info().SetSelectedWorldIndex(index);
        EXPECT_EQ(Levels().CurrentWorld()->Id, expected) << index;
    }

    // Hard mode is remembered for each world, so choosing woods below turns it on and going back
    // to the garden turns it off.
    Info().SelectHardMode("woods", true);
    std::vector<std::string> heard;
    engine::Subscription changed = Levels().OnWorldChanged().Subscribe(
        [&heard](const std::shared_ptr<const WorldData>& world) { heard.push_back(world->Id); });
    // Taken before the world is changed, to compare the stored text with afterwards.
    const std::string saved = game.store.GetString("playerInfo");
    Levels().SetCurrentWorld(World(1));
    EXPECT_EQ(Info().SelectedWorldIndex(), 1);
    EXPECT_TRUE(Levels().IsHardMode());
    EXPECT_EQ(heard, std::vector<std::string>{"woods"});
    EXPECT_EQ(game.store.GetString("playerInfo"), saved) << "the choice waits for the next save";
    Levels().SetCurrentWorld(World(0));
    EXPECT_FALSE(Levels().IsHardMode());
}

TEST_F(LevelManagerTest, ProgressUnlocksWorldsAndLevels)
{
    // In the garden, the latest world, with its second level to beat; hard mode up to its first.
    Info().SetLastWorldIndex(0);
    Info().SetSelectedWorldIndex(0);
    Info().SetLastLevelIndex(1);
    Info().SelectHardMode("garden", true);
    EXPECT_TRUE(Levels().IsWorldUnlocked(World(0)));
    EXPECT_FALSE(Levels().IsWorldComplete(World(0)));
    EXPECT_FALSE(Levels().IsWorldUnlocked(World(1)));

    // One letter for each level of the garden: L for the latest one, u for another that is open
    // and - for one still closed. The latest is asked first, because it may count as unlocked too
    // and would then show as u.
    const auto unlocked = [](bool hard) {
        std::string marks;
        for (const auto& level : World(0).Levels)
            marks += Levels().IsLatestLevelUnlocked(*level, hard) ? 'L'
                     : Levels().IsLevelUnlocked(*level, hard)     ? 'u'
                                                                  : '-';
        return marks;
    };
    EXPECT_EQ(unlocked(false), "uL-");
    // Hard mode keeps its own index, here 0, so just the first level is open there although normal
    // play has reached the second.
    EXPECT_EQ(unlocked(true), "L--");

    // The garden finished in both modes; the woods are the latest world.
    Info().SetLastWorldIndex(1);
    Info().SetLastLevelIndex(0);
    // Three steps take the hard-mode index from 0 to 3, one past the garden's last level. The last
    // level is still shown as the latest, as the marks below check.
    Info().IncreaseHardModeLevelIndex("garden");
    Info().IncreaseHardModeLevelIndex("garden");
    Info().IncreaseHardModeLevelIndex("garden");
    EXPECT_TRUE(Levels().IsWorldComplete(World(0)));
    EXPECT_TRUE(Levels().IsWorldUnlocked(World(1)));
    EXPECT_EQ(unlocked(false), "uuL")
        << "every level of a world behind the latest, its last one as the latest";
    EXPECT_EQ(unlocked(true), "uuL");

    // Every world finished: the index is one past the last world.
    Info().SetLastWorldIndex(2);
    Info().SetSelectedWorldIndex(2);
    EXPECT_EQ(Levels().CurrentWorld()->Id, "woods");
    EXPECT_TRUE(Levels().IsWorldComplete(World(1)));
}

TEST_F(LevelManagerTest, AClientsWorldsAreListedOnceAndBossesAreNotSearched)
{
    const auto worldsOf = [](std::string_view id) {
        const auto client = ClientManager::Instance()->GetClient(id);
        std::vector<std::string> ids;
        for (const auto& world : Levels().GetWorldsWithClient(*client))
            ids.push_back(world->Id);
        return ids;
    };
    // The mouse is a client in three garden levels but gives one entry, and being the boss of w1
    // does not add woods.
    EXPECT_EQ(worldsOf("mouse"), std::vector<std::string>{"garden"});
    // The cat is also in e1, which belongs to no world that was kept, so it adds nothing.
    EXPECT_EQ(worldsOf("cat"), (std::vector<std::string>{"garden", "woods"}));
    EXPECT_TRUE(worldsOf("bear").empty());
}

TEST_F(LevelManagerTest, SetupCountsTheLevelsClientsBossAndTurnsWithTheCardBonus)
{
    PlayerCollection& collection = ProgressScene::Player<PlayerCollection>();
    for (const char* id : {"mouse", "cat", "bear"}) {
        // Each client is encountered before its card is added.
        collection.EncounterClient(id);
        collection.AddClientCard(id);
    }
    Levels().SetCurrentWorld(World(0));
    // Attacked and the coin drop are given values first, so that the checks at the end show Setup
    // clearing them.
    Levels().SetAttacked(true);
    Levels().SetCoinDrop(40);
    Levels().Setup(World(0).Levels[1]);
    // The cards of mouse and cat add 1.5 and 1.0, giving 22.5. Rounding halves to the even number
    // makes 22, where rounding them up would make 23.
    EXPECT_EQ(Levels().TotalTurns(), 22) << "20 and 2.5 from the cards, rounded to even";
    EXPECT_EQ(Levels().TurnsLeft(), 22);
    // Five clients to satisfy and one boss.
    EXPECT_EQ(Levels().TotalClients(), 6) << "with the boss";
    EXPECT_EQ(Levels().ClientsLeft(), 6);
    EXPECT_EQ(Levels().CurrentLevelIndex(), 1);
    EXPECT_FALSE(Levels().Attacked());
    EXPECT_EQ(Levels().CoinDrop(), 0);

    Levels().Setup(LevelData::GetLevelTutorial());
    // Code that uses the index to reach into a world's levels has to allow for -1.
    EXPECT_EQ(Levels().CurrentLevelIndex(), -1) << "the tutorial's level is in no world";
    EXPECT_EQ(Levels().TotalClients(), 5);
}

TEST_F(LevelManagerTest, TurnsGoDownWithNoFloorExceptInTheFirstRunTutorialAndAddedTurnsLeaveTheTotal)
{
    // The player has no cards here, so the level starts with its plain 20 turns.
    Levels().Setup(World(0).Levels[0]);
    std::vector<bool> heard;
    engine::Subscription changed =
        Levels().OnTurnChanged().Subscribe([&heard](bool fromClient) { heard.push_back(fromClient); });

    // The test rests on the player being in the first phase, where a turn is neither used nor
    // announced.
    ASSERT_EQ(ProgressScene::Player<PlayerTutorial>().CurrentPhase(), 0);
    Levels().ReduceTurn(false);
    EXPECT_EQ(Levels().TurnsLeft(), 20) << "the first-run tutorial never uses turns";
    EXPECT_TRUE(heard.empty());

    // From the next phase on turns count: 20 calls bring them to 0 and one more to -1, with 21
    // notices in all.
    ProgressScene::Player<PlayerTutorial>().NextPhase();
    for (int i = 0; i < 20; ++i)
        Levels().ReduceTurn(false);
    Levels().ReduceTurn(true);
    EXPECT_EQ(Levels().TurnsLeft(), -1);
    EXPECT_EQ(heard.size(), 21u);
    EXPECT_TRUE(heard.back()) << "the attack's turn says so";

    heard.clear();
    // Turns are added to what is left, debt included: -1 + 10 = 9. The total stays as it was at
    // Setup, so the turns left may exceed the total, and the added ones are counted apart until
    // the next Setup.
    Levels().AddTurns(10);
    EXPECT_EQ(Levels().TurnsLeft(), 9);
    EXPECT_EQ(Levels().TotalTurns(), 20);
    EXPECT_EQ(Levels().AddedTurns(), 10);
    EXPECT_EQ(heard, std::vector<bool>{false});
    Levels().Setup(World(0).Levels[0]);
    EXPECT_EQ(Levels().AddedTurns(), 0);
}

TEST_F(LevelManagerTest, AFriendCountsInTheTotalAndTheClientsLeft)
{
    // This level has a boss, so it starts with 5 + 1 = 6 clients.
    Levels().Setup(World(0).Levels[1]);
    std::vector<bool> heard;
    engine::Subscription changed =
        Levels().OnClientsChanged().Subscribe([&heard](bool fromClient) { heard.push_back(fromClient); });
    Levels().AddClient(true);
    EXPECT_EQ(Levels().TotalClients(), 7);
    EXPECT_EQ(Levels().ClientsLeft(), 7);
    // The boss is left out of this count: of the 7 clients, 6 are ordinary, the friend among them.
    EXPECT_EQ(Levels().OrdinaryClientsLeft(), 6);
    EXPECT_EQ(heard, std::vector<bool>{true});
}

TEST_F(LevelManagerTest, TheContinueOfferComesOncePerLevel)
{
    testing_support::LogCapture log;
    // The views are not known in this scene, so opening one leaves a log line with its name after
    // a prefix of 15 characters. Clearing the log at the end makes each call return just the views
    // opened since the one before.
    const auto opened = [&log] {
        std::vector<std::string> views;
        for (const auto& line : log.Lines())
            if (line.text.starts_with("Unknown view : "))
                views.push_back(line.text.substr(15));
        log.Clear();
        return views;
    };
    Levels().Setup(World(0).Levels[0]);
    Levels().FailLevel();
    EXPECT_EQ(opened(), std::vector<std::string>{"message_fail"});
    // The offer was used up by the first failure, so the later ones go straight to the other view.
    Levels().FailLevel();
    Levels().FailLevel();
    EXPECT_EQ(opened(), (std::vector<std::string>{"fail", "fail"}));
    // Setting up a level makes the offer available again, even if it is the same level.
    Levels().Setup(World(0).Levels[0]);
    Levels().FailLevel();
    EXPECT_EQ(opened(), std::vector<std::string>{"message_fail"});
}

// A victory in each kind of place the level can hold: the progress it earns.
TEST_F(LevelManagerTest, AVictoryMovesTheProgressOnOnlyFromTheLatestLevel)
{
    struct Case
    {
        const char* name;
        // The columns give the player's progress before the victory, then the level played and its
        // mode, then the progress expected after it.
        int lastWorld, selectedWorld, lastLevel;
        std::size_t world, level;
        bool hard;
        int hardIndex;
        int expectedLastWorld, expectedLastLevel, expectedHardIndex;
        bool worldChanged;
    };
    // Beating the garden's last level, index 2, moves the latest world from 0 to 1 and the latest
    // level back to 0. After the last world the index goes one past the end, from 1 to 2. A replay
    // or a world behind the latest changes nothing. In hard mode just the hard index moves, and it
    // stops at 3, the number of levels.
    const std::vector<Case> cases{
        {"the latest level", 0, 0, 1, 0, 1, false, 0, 0, 2, 0, false},
        {"the last level of a world", 0, 0, 2, 0, 2, false, 0, 1, 0, 0, true},
        {"the last level of the last world", 1, 1, 0, 1, 0, false, 0, 2, 0, 0, true},
        {"a level played again", 0, 0, 2, 0, 0, false, 0, 0, 2, 0, false},
        {"a world behind the latest", 1, 0, 0, 0, 2, false, 0, 1, 0, 0, false},
        {"the latest level in hard mode", 0, 0, 0, 0, 1, true, 1, 0, 0, 2, false},
        {"the last level in hard mode", 0, 0, 0, 0, 2, true, 2, 0, 0, 3, false},
        {"all beaten in hard mode", 0, 0, 0, 0, 2, true, 3, 0, 0, 3, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        Info().SetLastWorldIndex(test.lastWorld);
        Info().SetSelectedWorldIndex(test.selectedWorld);
        Info().SetLastLevelIndex(test.lastLevel);
        Info().CompletedLevels().clear();
        Info().CompletedHardLevels().clear();
        // The index is raised step by step to the wanted value. It starts at 0 because each case
        // ends with a new start.
        while (Info().GetHardModeLevelIndex("garden") < test.hardIndex)
            Info().IncreaseHardModeLevelIndex("garden");
        ProgressScene::Player<PlayerTutorial>().SetWorldChanged(false);
        // The mode is set before Setup and the victory, since it decides which progress and which
        // list of completed levels the victory goes to.
        Levels().SetIsHardMode(test.hard);
        Levels().Setup(World(test.world).Levels[test.level]);

        Levels().CompleteLevel();
        EXPECT_EQ(Info().LastWorldIndex(), test.expectedLastWorld);
        EXPECT_EQ(Info().LastLevelIndex(), test.expectedLastLevel);
        EXPECT_EQ(Info().GetHardModeLevelIndex("garden"), test.expectedHardIndex);
        EXPECT_EQ(ProgressScene::Player<PlayerTutorial>().WorldChanged(), test.worldChanged);
        // A reference to the player's list and not a copy, so that it shows what the second
        // completion below does to it.
        const auto& completed = test.hard ? Info().CompletedHardLevels() : Info().CompletedLevels();
        EXPECT_EQ(completed, std::vector<std::string>{Level(test.world, test.level).Id});
        Levels().CompleteLevel();
        EXPECT_EQ(completed.size(), 1u) << "a level is listed once";
        // The hard-mode index is kept per world and only grows: start each case afresh.
        game.store.DeleteAll();
        // Starting again replaces the player and the manager, so nothing fetched before this point
        // may be used after it.
        game.Start();
    }
}

TEST_F(LevelManagerTest, TheTutorialLevelIsListedAsCompletedAndMovesNoProgress)
{
    Levels().Setup(LevelData::GetLevelTutorial());
    Levels().CompleteLevel();
    // The tutorial belongs to no world, so there is no latest level to move on from and the index
    // stays at 0.
    EXPECT_EQ(Info().LastLevelIndex(), 0);
    EXPECT_EQ(Info().CompletedLevels(), std::vector<std::string>{"tutorial"});
    // Completing a level writes the player's data to the store at once, unlike choosing a world,
    // which waits for a later save.
    EXPECT_NE(game.store.GetString("playerInfo").find("tutorial"), std::string::npos) << "saved";
}

} // namespace
