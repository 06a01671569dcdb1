/*
 * Plays a whole game scene with five known missions and checks how completed ones are announced,
 * how a refresh replaces them and how the countdown reads. Progress is raised on PlayerMissions,
 * while MissionManager queues the completions and releases them one by one as SetCanNotify()
 * allows. The random draws are scripted before the scene starts, so each mission's place and
 * target are known. Announcements are counted from the log, since the popup they would open does
 * not exist here.
 */
#include "progress/MissionManager.h"

#include "support/ContentRecords.h"
#include "support/LogCapture.h"
#include "support/ProgressScene.h"
#include "support/ScriptedRandom.h"

#include <gtest/gtest.h>

using namespace morsel;
using namespace std::chrono;
using testing_support::LogCapture;
using testing_support::ProgressScene;
using testing_support::ScriptedRandom;

namespace {

// Five templates of five types, each with a single target.
const char* const kMissions = R"({"Missions": [
    {"id": "feed", "missionType": "SatisfyClients", "amountMin": 10, "amountMax": 11},
    {"id": "boss", "missionType": "SatisfyBosses", "amountMin": 1, "amountMax": 2},
    {"id": "win", "missionType": "CompleteLevels", "amountMin": 2, "amountMax": 3},
    {"id": "cereal", "missionType": "UseCereals", "amountMin": 5, "amountMax": 6},
    {"id": "get", "missionType": "ObtainIngredients", "amountMin": 50, "amountMax": 51}]})";

struct MissionManagerTest : ::testing::Test
{
    MissionManagerTest()
    {
        // The shipped files are copied first, so that the missions written below replace any
        // copied under the same name.
        for (std::string_view file : testing_support::kContentFiles)
            game.CopyShipped(std::string(file));
        game.folder.Write("Data/missions.json", kMissions);
    }

    ProgressScene game{"mission_manager"};
    LogCapture log;

    // One mission of each template; the views are absent, so an announcement is a line of the log.
    void Start()
    {
        game.store.SetString("playerTutorial", R"({"CurrentPhase":3})");
        game.Start([this] {
            auto random = std::make_unique<ScriptedRandom>();
            // Each pair scripts two draws in the order they are taken: the place of a template,
            // then its target. For example {3, 5} picks "cereal", and 5 is the one whole number
            // from 5 up to but not including 6.
            for (const auto& [index, target] : {std::pair{0, 10}, {1, 1}, {2, 2}, {3, 5}, {4, 50}}) {
                random->QueueRange(index);
                random->QueueRange(target);
            }
            game.scene->SetGameRandom(std::move(random));
        });
    }
    // This and Manager() dereference without a check, so they are for use after Start().
    static PlayerMissions& Missions() { return *PlayerData::Part<PlayerMissions>(); }
    static MissionManager& Manager() { return *MissionManager::Instance(); }
    // Counts over the whole log each time, so the tests compare running totals and not the
    // announcements since the last call.
    int Announced() const
    {
        int count = 0;
        for (const auto& line : log.Lines())
            count += line.text == "Unknown view : mission_notification";
        return count;
    }
    // Completes the current mission at that place.
    static void Complete(std::size_t place)
    {
        // Progress is raised by type and not by mission. As the five missions have five types,
        // completing one leaves the others alone.
        const auto mission = Missions().GetMissions()[place];
        // Adds just what is missing: "feed" at 0 of 10 gets 10, and a mission already at its
        // target gets 0.
        Missions().IncreaseProgression(mission->Type, mission->Amount - Missions().GetProgression(mission));
    }
};

TEST_F(MissionManagerTest, CompletedMissionsAreAnnouncedOneAtATime)
{
    Start();
    Complete(0);
    EXPECT_EQ(Announced(), 1) << "the first opens at once";
    Manager().SetCanNotify(false); // as the popup does while it shows
    Complete(1);
    Complete(2);
    // Complete(1) has queued this mission already. A second entry would show up as a fourth
    // announcement at the end.
    Manager().AddCompletedMission(Missions().GetMissions()[1]);
    EXPECT_EQ(Announced(), 1);
    Manager().SetCanNotify(true);
    EXPECT_EQ(Announced(), 2) << "each closing lets the next one open";
    // No popup exists to take the permission away when it opens, so the test does it by hand
    // before giving it again.
    Manager().SetCanNotify(false);
    Manager().SetCanNotify(true);
    EXPECT_EQ(Announced(), 3) << "a mission is queued once";
    // The queue is empty by now, so permission alone announces nothing.
    Manager().SetCanNotify(true);
    EXPECT_EQ(Announced(), 3);

    const auto completed = Missions().GetMissions()[0];
    Missions().IncreaseProgression(completed->Type, 1);
    EXPECT_EQ(Announced(), 3) << "a mission at its target is not announced again";
}

TEST_F(MissionManagerTest, APaidRefreshReplacesEveryMission)
{
    Start();
    Complete(0);
    // Holds the second completion in the queue, so that the refresh happens while it is still
    // waiting.
    Manager().SetCanNotify(false);
    Complete(1);
    // There are only as many templates as missions, so a new mission may repeat an old template.
    // The old entries are kept to tell the two sets apart.
    const auto before = Missions().GetMissions();
    EXPECT_TRUE(Manager().HasCompletedMissions());

    Manager().RefreshMissions();
    const auto after = Missions().GetMissions();
    ASSERT_EQ(after.size(), 5u);
    for (const auto& mission : after) {
        EXPECT_EQ(std::find(before.begin(), before.end(), mission), before.end());
        EXPECT_EQ(Missions().GetProgression(mission), 0);
    }
    EXPECT_FALSE(Manager().HasCompletedMissions()) << "an unclaimed reward goes with its mission";
    Manager().SetCanNotify(true);
    // One announcement came from the first completion, the other from the mission queued before
    // the refresh, although that mission is no longer in the list.
    EXPECT_EQ(Announced(), 2) << "a mission announced late is still announced";
}

TEST_F(MissionManagerTest, TheCountdownShowsHoursMinutesAndSeconds)
{
    Start();
    game.host->Frame(0);
    EXPECT_EQ(Manager().TimeToNextMissions(), "04:00:00");
    game.host->Frame(1);
    EXPECT_EQ(Manager().TimeToNextMissions(), "03:59:59");
    // One second of the four hours has passed. Another 3:59:58 brings the total to 3:59:59 and
    // leaves one second; the frame of length 0 then runs without adding time.
    game.Wait(minutes{239} + seconds{58});
    game.host->Frame(0);
    EXPECT_EQ(Manager().TimeToNextMissions(), "00:00:01");
}

TEST_F(MissionManagerTest, WithoutTemplatesNothingIsDrawn)
{
    // Replaces the fixture's five templates, which works only because the scene has not started
    // yet.
    game.folder.Write("Data/missions.json", R"({"Missions": []})");
    Start();
    EXPECT_TRUE(Missions().GetMissions().empty());
    Manager().RefreshMissions();
    EXPECT_TRUE(Missions().GetMissions().empty());
    EXPECT_EQ(Manager().GetMission("feed"), nullptr);

    // The second id is a number where the other files have text. Load() answers such a document
    // with false and a line in the log.
    game.folder.Write("Data/missions.json", R"({"Missions": [{"id": "a"}, {"id": 4}]})");
    MissionManager& broken = game.scene->CreateObject("other").AddComponent<MissionManager>();
    EXPECT_FALSE(broken.Load());
    EXPECT_TRUE(log.Contains("Data/missions cannot be used"));
}

} // namespace
