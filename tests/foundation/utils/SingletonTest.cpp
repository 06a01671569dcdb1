/*
 * Checks how a manager type finds its one instance, gets rid of duplicates, persists across loads
 * and is forgotten with its scene. Two manager types show that instances are kept per type, and
 * the first writes its creation into a journal so that duplicates can be seen to have run.
 * Destruction shows only once a frame has finished, so tests run one before looking for what is
 * gone.
 */
#include "foundation/utils/Singleton.h"

#include "engine/core/Scene.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace morsel;

namespace {

std::vector<std::string>& Journal()
{
    static std::vector<std::string> journal;
    return journal;
}

// A manager with a creation step of its own after the base's.
class Manager : public Singleton<Manager>
{
public:
    void OnCreate() override
    {
        // The base step comes first and may mark this object as a duplicate; the rest of the
        // override still runs, which is why duplicates appear in the journal as well.
        Singleton<Manager>::OnCreate();
        Journal().push_back(GetObject().Name() + " created");
    }
};

class OtherManager : public Singleton<OtherManager>
{
};

struct SingletonTest : ::testing::Test
{
    // The journal is static and would otherwise carry entries over from the test before.
    SingletonTest() { Journal().clear(); }

    engine::Scene scene;

    void Frame()
    {
        scene.Advance(1.0f / 60);
        scene.FinishFrame();
    }
};

TEST_F(SingletonTest, InstanceFindsTheOnlyActiveObjectAndSearchesAgainWhileThereIsNone)
{
    engine::Object& holder = scene.CreateObject("holder");
    holder.SetActive(false);
    Manager& manager = holder.AddComponent<Manager>();
    EXPECT_EQ(Manager::Instance(), nullptr) << "an inactive object is not found";

    holder.SetActive(true);
    // The earlier search that found nothing must not be remembered, or this one would still give
    // null.
    EXPECT_EQ(Manager::Instance(), &manager);
    EXPECT_EQ(OtherManager::Instance(), nullptr) << "each type has its own instance";
}

TEST_F(SingletonTest, ASecondManagerOfATypeIsDestroyedAfterItsOwnCreationStep)
{
    scene.Load([](engine::Scene& s) {
        s.CreateObject("first").AddComponent<Manager>();
        s.CreateObject("second").AddComponent<Manager>();
    });
    testing_support::LogCapture log;
    // Added outside a load, to cover a duplicate that turns up while the scene is already running.
    engine::Object& third = scene.CreateObject("third");
    engine::Weak<engine::Object> duplicate(third);
    third.AddComponent<Manager>();
    EXPECT_TRUE(log.Contains("DESTROYING first"));
    Frame();

    EXPECT_EQ(Journal(), (std::vector<std::string>{"first created", "second created", "third created"}));
    // The earliest manager wins; the two that came later are removed together with their objects.
    EXPECT_EQ(Manager::Instance()->GetObject().Name(), "first");
    EXPECT_EQ(scene.Find("second"), nullptr);
    EXPECT_FALSE(duplicate);
}

TEST_F(SingletonTest, AReloadedSceneHasItsOwnManagerUnlessOnePersists)
{
    auto build = [](engine::Scene& s) {
        engine::Object& systems = s.CreateObject("systems");
        systems.AddChild("manager").AddComponent<Manager>();
        systems.AddChild("other").AddComponent<OtherManager>().SetPersistAcrossScene(true);
    };
    scene.Load(build);
    OtherManager* persisting = OtherManager::Instance();
    Manager* before = Manager::Instance();
    ASSERT_NE(before, nullptr);
    EXPECT_EQ(persisting->GetObject().Parent(), nullptr) << "a persisting manager moves to the root";

    // This makes a second OtherManager while the first still lives; the new one has to give way,
    // whereas Manager is simply replaced along with its scene.
    scene.Load(build);
    Frame();
    EXPECT_NE(Manager::Instance(), nullptr);
    // The full path shows that a manager which does not persist stays under its parent and is not
    // moved to the root.
    EXPECT_EQ(Manager::Instance()->GetObject().Path(), "systems/manager");
    EXPECT_EQ(OtherManager::Instance(), persisting);
    std::vector<OtherManager*> others;
    scene.FindObjectsOfType(others, true);
    EXPECT_EQ(others, std::vector<OtherManager*>{persisting}) << "the reloaded copy is gone";
}

TEST(SingletonSceneTest, AGameBootedAgainInANewSceneFindsOnlyItsOwnManagers)
{
    for (int boot = 0; boot < 3; ++boot) {
        // Destroyed at the end of each round, so an instance pointer that outlived its scene would
        // show up at the start of the next.
        engine::Scene scene;
        EXPECT_EQ(Manager::Instance(), nullptr) << "nothing is left of the last boot";
        scene.Load([](engine::Scene& s) { s.CreateObject("manager").AddComponent<Manager>(); });
        EXPECT_NE(Manager::Instance(), nullptr);
    }
    EXPECT_EQ(Manager::Instance(), nullptr) << "no scene, no manager";
}

} // namespace
