/*
 * Exercises the player's mission list from the draw to the store: how targets are rounded, when
 * new missions fall due, which missions an event advances and what a restart brings back. Each
 * test starts a game over the fixture's content folder and key store, with a random generator that
 * hands out queued integers. The tutorial phase and the queued draws have to be in place before a
 * new list is drawn, so Start arranges both. The store outlives a start, which lets a second Start
 * read what the first one saved. Lists are compared as short strings, saves as literal JSON.
 */
#include "progress/PlayerMissions.h"

#include "support/ContentRecords.h"
#include "support/ProgressScene.h"
#include "support/ScriptedRandom.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <limits>

using namespace morsel;
using namespace std::chrono;
using testing_support::ProgressScene;
using testing_support::ScriptedRandom;

namespace {

// The first number of a scripted draw is a position in this array: 0 is feed, 1 boss, 2 win and 3
// cereal. Reordering the records changes which mission each script creates.
const char* const kMissions = R"({"Missions": [
    {"id": "feed", "missionType": "SatisfyClients", "amountMin": 10, "amountMax": 20,
     "rewardType": "CurrencyCoin", "rewardAmount": 100},
    {"id": "boss", "missionType": "SatisfyBosses", "amountMin": 1, "amountMax": 4,
     "rewardType": "CurrencyDiamond", "rewardAmount": 10},
    {"id": "win", "missionType": "CompleteLevels", "amountMin": 2, "amountMax": 3,
     "rewardType": "CurrencyEnergy", "rewardAmount": 1},
    {"id": "cereal", "missionType": "UseCereals", "amountMin": 5, "amountMax": 6,
     "rewardType": "CurrencyCoin", "rewardAmount": 50}]})";

struct PlayerMissionsTest : ::testing::Test
{
    PlayerMissionsTest()
    {
        for (std::string_view file : testing_support::kContentFiles)
            game.CopyShipped(std::string(file));
        // Written after the shipped files, so these four templates stand even where a shipped file
        // has the same path.
        game.folder.Write("Data/missions.json", kMissions);
    }

    ProgressScene game{"player_missions"};
    // Points at a generator the scene owns; null before the first start and set anew at each one.
    // Script dereferences it, so a generator must be installed first.
    ScriptedRandom* random = nullptr;

    // A start of the game in that tutorial phase, drawing the scripted missions: template
    // index and drawn value, in pairs.
    PlayerMissions& Start(std::vector<std::pair<int, int>> draws = {}, int phase = 2)
    {
        game.store.SetString("playerTutorial", fmt::format(R"({{"CurrentPhase":{}}})", phase));
        game.Start([&] {
            // The address is taken before the move, which leaves the local pointer empty. Queuing
            // happens inside the callback because a new list is drawn while the game starts;
            // values queued after Start returns would come too late for it.
            auto scripted = std::make_unique<ScriptedRandom>();
            random = scripted.get();
            game.scene->SetGameRandom(std::move(scripted));
            Script(draws);
        });
        return Missions();
    }
    void Script(const std::vector<std::pair<int, int>>& draws) const
    {
        // A mission takes two integers in this order, the template's index and then its raw
        // target, so a swapped pair would pick another template.
        for (const auto& [index, value] : draws) {
            random->QueueRange(index);
            random->QueueRange(value);
        }
    }
    static PlayerMissions& Missions() { return *PlayerData::Part<PlayerMissions>(); }
    static MissionManager& Manager() { return *MissionManager::Instance(); }
    // "id amount/progress" of each mission, in listing order.
    static std::vector<std::string> Listed()
    {
        std::vector<std::string> listed;
        // Progress is written before the target: "feed 4/10" is four of ten.
        for (const auto& mission : Missions().GetMissions())
            listed.push_back(
                fmt::format("{} {}/{}", mission->Id, Missions().GetProgression(mission), mission->Amount));
        return listed;
    }
    std::string Stored() const { return game.store.GetString("playerMissions"); }
    void SetClock(int hour, int minute, int second = 0)
    {
        game.services.Clock().Set(local_days{year{2025} / 3 / 3} + hours{hour} + minutes{minute} +
                                  seconds{second});
    }
};

const std::vector<std::pair<int, int>> kFiveDraws{{0, 12}, {1, 3}, {2, 2}, {3, 5}, {0, 18}};

// The next time is strictly later than the clock: 05:59:59 leads to 06:00, but 06:00:00 itself
// leads to 12:00. At 23:30 the hour wraps to 0 and the day moves from the 3rd to the 4th.
TEST_F(PlayerMissionsTest, TheNextMissionsComeAtTheNextSixthHour)
{
    Start(kFiveDraws);
    struct Case
    {
        int hour, minute, second;
        int nextDay, nextHour;
    };
    for (const Case& c : {Case{5, 59, 59, 3, 6}, Case{6, 0, 0, 3, 12}, Case{0, 0, 0, 3, 6},
                          Case{17, 30, 0, 3, 18}, Case{23, 30, 0, 4, 0}}) {
        SCOPED_TRACE(fmt::format("{:02}:{:02}:{:02}", c.hour, c.minute, c.second));
        SetClock(c.hour, c.minute, c.second);
        Missions().UpdateNextMissionsTime();
        EXPECT_EQ(Missions().NextMissionsTime(), local_days{year{2025} / 3 / c.nextDay} + hours{c.nextHour});
    }
}

// A drawn value is rounded to the nearest multiple of five, then raised to the template's
// amountMin if it lies below. For win, 2 rounds to 0 and becomes 2; for boss, 3 rounds to 5 and
// stays there, although amountMax is 4.
TEST_F(PlayerMissionsTest, ANewPlayerDrawsFiveMissionsWhoseTargetsAreMultiplesOfFive)
{
    Start(kFiveDraws);
    EXPECT_EQ(Listed(),
              (std::vector<std::string>{"feed 0/10", "boss 0/5", "win 0/2", "cereal 0/5", "feed 0/20"}))
        << "12 gives 10, 3 gives 5, 2 is raised to the least of its range, 18 gives 20";
    EXPECT_EQ(Stored(),
              R"({"MissionInfos":[{"Id":"feed","Amount":10,"Progression":0},)"
              R"({"Id":"boss","Amount":5,"Progression":0},{"Id":"win","Amount":2,"Progression":0},)"
              R"({"Id":"cereal","Amount":5,"Progression":0},{"Id":"feed","Amount":20,"Progression":0}],)"
              R"("NextMissionsTime":"03/03/2025 18:00:00"})");
    const auto missions = Missions().GetMissions();
    // Missions drawn from one template are separate objects, so the two feed missions keep 10 and
    // 20. The draw also writes its target to the template, which therefore shows the later 20.
    EXPECT_NE(missions[0], missions[4]) << "one template, two missions";
    EXPECT_EQ(Manager().GetMission("feed")->Amount, 20) << "the template keeps its last target";

    for (const auto& [value, target] :
         std::vector<std::pair<int, int>>{{10, 10}, {13, 15}, {17, 15}, {19, 20}}) {
        Script({{0, value}});
        Manager().CreateRandomMission();
        EXPECT_EQ(Missions().GetMissions().back()->Amount, target) << value;
    }
    Script({{1, 1}});
    Manager().CreateRandomMission();
    EXPECT_EQ(Missions().GetMissions().back()->Amount, 1) << "0 is raised to the range's least";
}

TEST_F(PlayerMissionsTest, ASecondStartRestoresTheMissionsAndTheirProgress)
{
    Start(kFiveDraws);
    // The 4 reaches both feed missions, but only in memory; the explicit Save below is what lets
    // the next start find it.
    Missions().IncreaseProgression(MissionType::SATISFY_CLIENTS, 4);
    EXPECT_EQ(Stored().find(R"("Progression":4)"), std::string::npos) << "progress waits for the next save";
    Missions().Save();
    game.Wait(minutes{30});

    // No draws are queued and half an hour does not reach 18:00, so this list comes from the store
    // alone.
    Start();
    EXPECT_EQ(Listed(),
              (std::vector<std::string>{"feed 4/10", "boss 0/5", "win 0/2", "cereal 0/5", "feed 4/20"}));
    EXPECT_EQ(random->IntegerDraws().size(), 0u) << "nothing is drawn before the next sixth hour";

    // This save names a template that does not exist and a time that cannot be parsed. The time is
    // worked out again from the clock, and the list is not topped up, although one mission is
    // left.
    game.store.SetString("playerMissions",
                         R"({"MissionInfos":[{"Id":"gone","Amount":5,"Progression":1},)"
                         R"({"Id":"win","Amount":2,"Progression":2}],"NextMissionsTime":"soon"})");
    Start();
    EXPECT_EQ(Listed(), std::vector<std::string>{"win 2/2"})
        << "a template no longer there drops its mission";
    EXPECT_EQ(Missions().NextMissionsTime(), local_days{year{2025} / 3 / 3} + hours{18});
    EXPECT_TRUE(random->IntegerDraws().empty()) << "an unreadable time is replaced without a draw";
    EXPECT_TRUE(Manager().HasCompletedMissions());
}

TEST_F(PlayerMissionsTest, AnAbsencePastTheNextTimeTopsTheListUp)
{
    Start(kFiveDraws);
    Missions().IncreaseProgression(MissionType::COMPLETE_LEVELS, 2);
    // Index 1 goes before index 0 because the list closes its gaps: boss and the first feed leave,
    // and win, cereal and the second feed remain.
    Missions().RemoveMission(Missions().GetMissions()[1]);
    Missions().RemoveMission(Missions().GetMissions()[0]);
    game.scene->SetFocus(false);
    game.Wait(hours{11});

    // Three restored missions leave room for two draws, however many due times the eleven hours
    // passed. The new ones come last, since the save does not record freed places. The 2 drawn for
    // boss rounds to 0 and is raised to 1.
    Start({{3, 5}, {1, 2}});
    EXPECT_EQ(Listed(),
              (std::vector<std::string>{"win 2/2", "cereal 0/5", "feed 0/20", "cereal 0/5", "boss 0/1"}))
        << "open and completed missions stay; two are drawn";
    EXPECT_EQ(Missions().NextMissionsTime(), local_days{year{2025} / 3 / 4} + hours{6});
}

TEST_F(PlayerMissionsTest, ANewMissionTakesThePlaceFreedLast)
{
    Start(kFiveDraws);
    // A copy of the list, so its indexes stay those of the start while missions are removed.
    auto missions = Missions().GetMissions();
    Missions().RemoveMission(missions[1]);
    Missions().RemoveMission(missions[3]);
    const std::string saved = Stored();
    Missions().RemoveMission(missions[3]);
    EXPECT_EQ(Stored(), saved) << "a mission not held changes nothing";

    // Index 1 was freed first and index 3 last, so win, drawn first, goes to index 3 and cereal to
    // index 1. The repeated removal above must not free index 3 a second time.
    Script({{2, 2}, {3, 5}});
    Manager().CreateMissions();
    EXPECT_EQ(Listed(),
              (std::vector<std::string>{"feed 0/10", "cereal 0/5", "win 0/2", "win 0/2", "feed 0/20"}))
        << "the fourth place, freed last, is filled first";

    Missions().ClearMissions();
    Script({{1, 3}, {0, 10}});
    Manager().CreateRandomMission();
    Manager().CreateRandomMission();
    EXPECT_EQ(Listed(), (std::vector<std::string>{"boss 0/5", "feed 0/10"}));
}

TEST_F(PlayerMissionsTest, ProgressCountsForOpenMissionsOfItsTypeOnly)
{
    Start({{0, 10}, {1, 3}, {1, 1}, {2, 2}, {3, 5}});
    // Feed goes from 8 to 9 with the client below, whose second flag also advances both boss
    // missions, completing the one with target 1.
    Missions().IncreaseProgression(MissionType::SATISFY_CLIENTS, 8);
    Missions().IncreaseClientProgression(false, true);
    EXPECT_EQ(Listed(),
              (std::vector<std::string>{"feed 9/10", "boss 1/5", "boss 1/1", "win 0/2", "cereal 0/5"}));

    Missions().IncreaseClientProgression(true, true);
    Missions().IncreaseClientProgression(false, false);
    Missions().IncreaseIngredientProgression(IngredientType::CEREAL);
    Missions().IncreaseIngredientProgression(IngredientType::PLANT);
    Missions().IncreaseIngredientProgression(IngredientType::NONE);
    Missions().IncreaseLevelProgression(true, true);
    EXPECT_EQ(Listed(),
              (std::vector<std::string>{"feed 10/10", "boss 2/5", "boss 1/1", "win 1/2", "cereal 1/5"}))
        << "a mission at its target grows no further";
    EXPECT_TRUE(Manager().HasCompletedMissions());

    // The cereal mission is still open at 1 of 5, so the amount is not cut to its target. The
    // plain sum would overflow an int, hence the hold at the greatest value.
    Missions().IncreaseProgression(MissionType::USE_CEREALS, std::numeric_limits<int>::max());
    EXPECT_EQ(Listed().back(), fmt::format("cereal {}/5", std::numeric_limits<int>::max()))
        << "held at the limit";
}

TEST_F(PlayerMissionsTest, ProgressDuringTheFirstRunTutorialIsLost)
{
    // Phase 0 still draws the five missions; only the increases are dropped.
    Start(kFiveDraws, 0);
    Missions().IncreaseProgression(MissionType::SATISFY_CLIENTS, 3);
    Missions().IncreaseLevelProgression(false, false);
    EXPECT_EQ(Listed(),
              (std::vector<std::string>{"feed 0/10", "boss 0/5", "win 0/2", "cereal 0/5", "feed 0/20"}));
}

TEST_F(PlayerMissionsTest, AtEachSixthHourOnlyTheMissingMissionsAreDrawn)
{
    // One second before the hour, so a frame of one second reaches 18:00.
    SetClock(17, 59, 59);
    Start(kFiveDraws);
    game.host->Frame(1.0f);
    EXPECT_EQ(Listed().size(), 5u);
    EXPECT_EQ(Missions().NextMissionsTime(), local_days{year{2025} / 3 / 4} + hours{0})
        << "a full list still moves on";

    Missions().RemoveMission(Missions().GetMissions()[1]);
    Script({{3, 5}});
    // This stops at 23:59:59. The short default frame stays before midnight, and the one-second
    // frame after it crosses over and fills index 1.
    game.Wait(hours{6} - seconds{1});
    game.host->Frame();
    EXPECT_EQ(Listed().size(), 4u);
    game.host->Frame(1.0f);
    EXPECT_EQ(Listed(),
              (std::vector<std::string>{"feed 0/10", "cereal 0/5", "win 0/2", "cereal 0/5", "feed 0/20"}))
        << "the new mission is listed where the claimed one was";
    EXPECT_EQ(Missions().NextMissionsTime(), local_days{year{2025} / 3 / 4} + hours{6});
}

} // namespace
