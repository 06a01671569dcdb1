// The boss's entrance in a real level: its waits, the alert it waits for, the screen's jolt, and
// a level left at any moment of it.

#include "engine/platform/Haptics.h"
#include "play/LevelManager.h"
#include "support/LevelScene.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

using namespace morsel;
using testing_support::LevelScene;

namespace {

// Simulated seconds advanced by one host frame. Times in these tests are sums of it, so they are
// only exact to a frame and the checks allow for that.
constexpr float kFrame = engine::VirtualHost::kFrame;

// One hen to feed, then the bull, with turns to spare.
struct BossEntranceTest : ::testing::Test
{
    LevelScene game;

    // Uses EXPECT because a fatal ASSERT returns from its function, which a constructor does not
    // allow. A level that fails to start is reported, but the test body still runs.
    BossEntranceTest()
    {
        EXPECT_TRUE(game.Play(LevelScene::MakeLevel({"01_01_hen"}, {"01_06_bull"}, 1, 5, 2)));
        EXPECT_EQ(LevelScene::Clients().size(), 1u);
    }

    static engine::Object& Screen() { return UIManager::Instance()->GetView("game")->GetObject(); }
    static bool AlertShows() { return Screen().Get("SafeArea/BossAlertView").ActiveSelf(); }
    static bool BossSits()
    {
        // The row may hold null entries for empty seats, so each pointer is tested before it is
        // asked.
        return std::any_of(LevelScene::Clients().begin(), LevelScene::Clients().end(),
                           [](const auto& client) { return client && client->IsBoss(); });
    }
    std::size_t LightImpacts() const
    {
        const auto& played = game.services.HapticsRecord().Played();
        return static_cast<std::size_t>(
            std::count(played.begin(), played.end(), engine::HapticPreset::LightImpact));
    }

    // Starts the turn that feeds the hen, whose attack is far off.
    void FeedTheHen()
    {
        // Cooldown first, so no attack disturbs the turn; then the hen is made one match short of
        // full and that match is laid. UseTurn only starts the turn: the caller has to run the
        // frames, which lets a test stop at any moment of it.
        Client& hen = LevelScene::ClientAt(0);
        hen.ResetCooldown();
        hen.SatisfyClientTemp();
        ASSERT_TRUE(LevelScene::LayRequest(hen));
        LevelScene::Levels().UseTurn();
    }
};

TEST_F(BossEntranceTest, TheBossSitsOnceItsAlertIsDoneAndTheScreenJoltsForHalfASecond)
{
    float now = 0;
    // Minus one means "not seen yet", so each moment is recorded once. The subscription is made
    // before the turn starts so the first change cannot be missed. It fires inside Frame, before
    // now is advanced, so fedAt can be a frame earlier than a time polled after Frame.
    float fedAt = -1;
    const engine::Subscription fed = LevelScene::Levels().OnClientsChanged().Subscribe([&](bool) {
        if (fedAt < 0)
            fedAt = now;
    });
    FeedTheHen();
    float alertAt = -1;
    float seatedAt = -1;
    float settledAt = -1;
    std::size_t impacts = LightImpacts();
    // Input coming back marks the end of the entrance; 20 simulated seconds stop the loop if it
    // never does.
    while (now < 20 && !LevelScene::Levels().CanPlay()) {
        game.host.Frame();
        now += kFrame;
        if (alertAt < 0 && AlertShows())
            alertAt = now;
        // Checked in the very frame the boss is first seen, because the enlarged scale lasts only
        // half a second.
        if (seatedAt < 0 && BossSits()) {
            seatedAt = now;
            EXPECT_FALSE(AlertShows()) << "the alert is over before the boss sits";
            EXPECT_FLOAT_EQ(Screen().Rect().LocalScale().x, 1.1f);
            EXPECT_EQ(LightImpacts(), impacts + 1);
        }
        // The scale is 1 before the jolt as well, hence the wait for seatedAt. The exact
        // comparison demands that the scale is put back, not merely brought close.
        if (seatedAt > 0 && settledAt < 0 && Screen().Rect().LocalScale().x == 1.0f)
            settledAt = now;
    }
    ASSERT_TRUE(LevelScene::Levels().CanPlay());
    ASSERT_GT(fedAt, 0);
    ASSERT_GT(alertAt, 0);
    ASSERT_GT(seatedAt, 0);
    // The pause after the clients' turns, then a second before the alert.
    EXPECT_GE(alertAt - fedAt, 1.2f - kFrame);
    EXPECT_GE(seatedAt - alertAt, 3.0f - kFrame) << "three pulses of a second";
    EXPECT_NEAR(settledAt - seatedAt, 0.5f, 2 * kFrame);
    EXPECT_NEAR(now - seatedAt, 1.0f, 3 * kFrame)
        << "half a second more, then the boss's request is looked for";
    EXPECT_EQ(Screen().Rect().AnchoredPosition(), glm::vec2(0)) << "the shake ends where it began";
    // The seated boss is the one client left, while HasBoss tells of a boss still to come and so
    // is already false.
    EXPECT_EQ(LevelScene::Levels().ClientsLeft(), 1);
    EXPECT_FALSE(LevelScene::Levels().HasBoss());
}

// Leaving the level at each moment of the entrance: nothing of it reaches the home screen or
// the next level.
TEST_F(BossEntranceTest, ALevelLeftDuringTheEntranceLeavesNoAlertBossOrJolt)
{
    const struct
    {
        const char* moment;
        std::function<bool()> reached;
    } cases[] = {
        {"waiting for the alert", [] { return LevelScene::Levels().OrdinaryClientsLeft() == 0; }},
        {"during the alert", [] { return AlertShows(); }},
        {"during the jolt", [] { return BossSits(); }},
    };
    // The first pass plays the level begun by the fixture; each later pass plays the one started
    // at the end of the pass before.
    for (const auto& test : cases) {
        SCOPED_TRACE(test.moment);
        FeedTheHen();
        ASSERT_TRUE(game.RunUntil(test.reached, 10));
        // In the last case the boss is already at the table and stays in the row after leaving, so
        // the check is that nothing changed, not that no boss sits.
        const bool seated = BossSits();
        UIManager::Instance()->OpenView("home");
        // Longer than the whole entrance, about 1.2 + 3 + 1 seconds, so any step still pending
        // would have shown itself.
        game.Run(8);
        EXPECT_FALSE(LevelScene::Levels().CanPlay());
        EXPECT_EQ(BossSits(), seated) << "no boss came in over the home screen";
        EXPECT_FALSE(AlertShows());
        EXPECT_EQ(UIManager::Instance()->CurrentView()->Id(), "home");

        ASSERT_TRUE(game.Play(LevelScene::MakeLevel({"01_01_hen"}, {"01_06_bull"}, 1, 5, 2)));
        EXPECT_FALSE(AlertShows());
        EXPECT_FALSE(BossSits());
        EXPECT_EQ(Screen().Rect().LocalScale(), glm::vec3(1));
        EXPECT_EQ(Screen().Rect().AnchoredPosition(), glm::vec2(0));
        EXPECT_TRUE(LevelScene::Levels().HasBoss());
    }
}

} // namespace
