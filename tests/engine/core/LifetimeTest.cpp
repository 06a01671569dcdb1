#include "engine/core/Event.h"
#include "engine/core/Scene.h"
#include "engine/tween/Tweens.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

using namespace engine;

namespace {

// What a manager of the game does: one instance reached from anywhere, a static event
// that others hear, and routines, tweens and delayed calls of its own.
class Manager : public Component
{
public:
    static inline Weak<Manager> instance;
    static inline Event<int> OnTurn;

    Event<> OnClosed;
    std::vector<Subscription> subscriptions;
    int heard = 0;

    void OnCreate() override
    {
        instance = this;
        subscriptions.push_back(OnTurn.Subscribe([this](int turn) { heard += turn; }));
    }
    void OnStart() override
    {
        Weak<Tween> fade = &Tweens::ScaleTo(Rect(), 2, 10).OnComplete([this] { heard = -1; });
        RoutineHandle waiting = StartRoutine(WaitFor(fade));
        StartRoutine(WaitFor(waiting));
        Invoke([this] { heard = -2; }, 10);
    }
    Routine WaitFor(Weak<Completable> thing)
    {
        co_await thing;
        heard = -3;
    }
};

// Boots a scene of a few managers that listen to each other, runs it, and lets it go.
void BootAndRun()
{
    Scene scene;
    for (int i = 0; i < 3; ++i) {
        Object& object = scene.CreateObject("manager " + std::to_string(i));
        Manager& manager = object.AddComponent<Manager>();
        Object& panel = object.AddChild("panel");
        manager.subscriptions.push_back(manager.OnClosed.Subscribe([&panel] { panel.SetActive(false); }));
    }
    for (int frame = 0; frame < 5; ++frame) {
        Manager::OnTurn.Raise(1);
        scene.Advance(0.1f);
        scene.FinishFrame();
    }
    ASSERT_TRUE(Manager::instance);
    EXPECT_EQ(Manager::instance->heard, 5);
    EXPECT_TRUE(Manager::OnTurn.HasListeners());
}

TEST(LifetimeTest, ASceneGoesWithEverythingLiveAndTheNextBootStartsClean)
{
    for (int boot = 0; boot < 2; ++boot) {
        BootAndRun();
        EXPECT_FALSE(Manager::instance) << "the single instance reads as null once its scene is gone";
        EXPECT_FALSE(Manager::OnTurn.HasListeners()) << "a static event keeps no listener of a dead scene";
        EXPECT_EQ(Scene::Current(), nullptr);
    }
}

// Counts what a tween does to it, and may destroy its own object in a callback.
class Target : public Component
{
public:
    std::vector<std::string> calls;
};

struct LifetimeFrameTest : ::testing::Test
{
    Scene scene;
    Object& object = scene.CreateObject("target");
    Target& target = object.AddComponent<Target>();
    Weak<Object> alive{object};

    void Frame(float seconds)
    {
        scene.Advance(seconds);
        scene.FinishFrame();
    }
};

TEST_F(LifetimeFrameTest, AnObjectDestroyedAtOnceInATweensCallbackIsNotTouchedAgainInTheSameFrame)
{
    std::vector<std::string> calls;
    Object* raw = &object;
    // Five loops of 0.01 s pass in one long frame; the first loop's end destroys the target.
    Tweens::ScaleTo(object.Rect(), 2, 0.01f)
        .SetLoops(5)
        .OnStepComplete([&] {
            calls.push_back("step");
            scene.DestroyImmediate(*raw);
        })
        .OnComplete([&] { calls.push_back("complete"); })
        .OnKill([&] { calls.push_back("kill"); });
    // And a sequence whose callback destroys what its next tween moves.
    Object& other = scene.CreateObject("other");
    Object* otherRaw = &other;
    Sequence& sequence = Tweens::CreateSequence();
    sequence.AppendCallback([&] { scene.DestroyImmediate(*otherRaw); })
        .Append(Tweens::AnchorPosTo(other.Rect(), {10, 10}, 0.01f))
        .OnComplete([&] { calls.push_back("sequence complete"); });
    Frame(0.1f);
    EXPECT_FALSE(alive);
    EXPECT_EQ(scene.Find("other"), nullptr);
    EXPECT_EQ(calls, (std::vector<std::string>{"step"})) << "the tween died with its target, silently";
    Frame(0.1f);
    EXPECT_EQ(scene.System<TweenSystem>().Count(), 0u);
}

TEST_F(LifetimeFrameTest, AListenerMayDestroyTheEventsOwnerAtOnceEvenInANestedRaise)
{
    auto owner = std::make_unique<Event<int>>();
    std::vector<std::string> heard;
    Subscription first = owner->Subscribe([&](int depth) {
        heard.push_back("first " + std::to_string(depth));
        if (depth == 0)
            owner->Raise(1); // the owner goes in here
    });
    Subscription second = owner->Subscribe([&](int depth) {
        heard.push_back("second " + std::to_string(depth));
        owner.reset();
    });
    Subscription third =
        owner->Subscribe([&](int depth) { heard.push_back("third " + std::to_string(depth)); });
    owner->Raise(0);
    EXPECT_EQ(heard, (std::vector<std::string>{"first 0", "first 1", "second 1"}));
    EXPECT_FALSE(second.IsSubscribed());
}

} // namespace
