/*
 * Checks the object pool: what it makes at start-up, what it hands out, how returned objects
 * queue, and what happens for ids it does not know. Build loads inactive templates and a pool,
 * then runs a frame. Templates carry a component that writes its hooks into a shared journal, so
 * tests can compare the exact order of calls. Copies are recognised by name, since start-up copies
 * and later ones are numbered differently.
 */
#include "foundation/utils/Pool.h"

#include "engine/assets/PackedResources.h"
#include "engine/core/Scene.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace morsel;

namespace {

// One list shared by all recorded objects. It outlives a single test, so the fixture's constructor
// empties it.
std::vector<std::string>& Journal()
{
    static std::vector<std::string> journal;
    return journal;
}

// A pooled object that writes its hooks down, with whether it was active at each.
class Recorded : public Poolable
{
public:
    using Poolable::Poolable;

    void OnCreate() override { Note("create"); }
    void PoolInit() override { Note("init"); }
    void PoolRelease() override { Note("release"); }

private:
    // Marks just the inactive case, so an entry without the mark proves that the hook ran while
    // the object was still live.
    void Note(const char* step)
    {
        Journal().push_back(GetObject().Name() + " " + step +
                            (GetObject().ActiveInHierarchy() ? "" : " (inactive)"));
    }
};

struct PoolTest : ::testing::Test
{
    engine::PackedResources resources{MORSEL_TEST_ASSETS};
    engine::Scene scene;
    Pool* pool = nullptr;

    PoolTest() { Journal().clear(); }

    // Templates wait on an inactive holder, as the authored scene keeps them.
    void Build(std::vector<std::pair<std::string, int>> items)
    {
        scene.Load([&](engine::Scene& s) {
            engine::Object& templates = s.CreateObject("templates");
            // Switched off before any template is added beneath it, so the templates never run
            // their creation step and leave nothing in the journal.
            templates.SetActive(false);
            std::vector<PoolItem> pooled;
            for (const auto& [id, amount] : items) {
                engine::Object& prefab = templates.AddChild(id);
                prefab.AddChild("part");
                pooled.push_back({&prefab.AddComponent<Recorded>(id), amount});
            }
            engine::Object& holder = s.CreateObject("pool");
            // Away from the origin, so a test can tell a kept world position from one that was
            // reset.
            holder.Rect().SetLocalPosition({100, 50, 0});
            holder.AddComponent<Pool>().SetPooledItems(std::move(pooled));
        });
        // Looked up after the load, when the pool exists; the frame that follows lets start-up
        // work finish before a test looks.
        pool = Pool::Instance();
        Frame();
    }

    void Frame()
    {
        scene.Advance(1.0f / 60);
        scene.FinishFrame();
    }

    std::string Take(const std::string& id, bool onlyPooled = false)
    {
        // A null answer becomes "none", so a refused request can be compared like a name.
        Poolable* object = pool->GetObject(id, onlyPooled);
        return object ? object->GetObject().Name() : "none";
    }
};

using Names = std::vector<std::string>;

TEST_F(PoolTest, StartUpCopiesComeFirstThenCopiesNumberedByOneCounterForEveryId)
{
    Build({{"grid_cell", 2}, {"bullet", 0}, {"client", 0}});
    EXPECT_EQ(Journal(), (Names{"grid_cell(Copy) create", "grid_cell 0 release", "grid_cell(Copy) create",
                                "grid_cell 1 release"}))
        << "a start-up copy is made live, then named and put away once";
    EXPECT_EQ(pool->GetObject().ChildCount(), 2u);

    // A braced list is evaluated from left to right, so the names stand in the order of the
    // requests. The first two use up the start-up copies; the counter then runs on across ids, 0
    // and 1 for grid_cell, 2 for bullet, 3 for client.
    const Names taken{Take("grid_cell"), Take("grid_cell"), Take("grid_cell"),
                      Take("grid_cell"), Take("bullet"),    Take("client")};
    EXPECT_EQ(taken, (Names{"grid_cell 0", "grid_cell 1", "grid_cell(Copy) 0", "grid_cell(Copy) 1",
                            "bullet(Copy) 2", "client(Copy) 3"}));
}

TEST_F(PoolTest, HandedOutCopiesAreLiveWhereTheyWereAndReturnedOnesWaitUnderThePool)
{
    Build({{"client", 1}});
    Journal().clear();
    Poolable* client = pool->GetObject("client");
    ASSERT_NE(client, nullptr);
    engine::Object& object = client->GetObject();
    EXPECT_EQ(object.Parent(), nullptr);
    EXPECT_TRUE(object.ActiveInHierarchy());
    EXPECT_EQ(object.Rect().Position(), glm::vec3(100, 50, 0)) << "detached where it was on screen";
    EXPECT_NE(object.Find("part"), nullptr) << "a copy has the template's children";
    EXPECT_EQ(client->GetPoolId(), "client");

    // Given another parent and a new local position, so the return has something to undo and
    // something to keep.
    object.SetParent(&scene.CreateObject("roster"));
    object.Rect().SetLocalPosition({7, 8, 0});
    pool->PoolObject(*client);
    // A return runs the init hook and then the release hook, both before the object is switched
    // off, as neither entry is marked inactive.
    EXPECT_EQ(Journal(), (Names{"client 0 init", "client 0 release"}));
    EXPECT_FALSE(object.ActiveSelf());
    EXPECT_EQ(object.Parent(), &pool->GetObject());
    EXPECT_EQ(object.Rect().LocalPosition(), glm::vec3(7, 8, 0)) << "local values are kept";
}

TEST_F(PoolTest, ReturnedObjectsQueueBehindTheIdleOnesAndADoubleReturnChangesNothing)
{
    Build({{"ingredient", 3}});
    Poolable* first = pool->GetObject("ingredient");
    pool->PoolObject(*first);
    // After the first return the queue is 1, 2, 0. Had the second return queued the object again,
    // the fourth request below would give "ingredient 0" to two owners instead of a new copy.
    pool->PoolObject(*first);
    EXPECT_EQ((Names{Take("ingredient"), Take("ingredient"), Take("ingredient"), Take("ingredient")}),
              (Names{"ingredient 1", "ingredient 2", "ingredient 0", "ingredient(Copy) 0"}));
}

TEST_F(PoolTest, OnlyPooledRequestsMakeNothing)
{
    Build({{"loot_coin", 1}});
    EXPECT_EQ(Take("loot_coin", true), "loot_coin 0");
    // Counted after the pool has run dry, so the count can differ only if the refused request made
    // something.
    const std::size_t objects = scene.ObjectCount();
    EXPECT_EQ(Take("loot_coin", true), "none");
    EXPECT_EQ(scene.ObjectCount(), objects);
}

TEST_F(PoolTest, UnknownIdsAreReportedAndAnObjectOfOneIsDestroyedAtOnce)
{
    Build({{"client", 0}});
    testing_support::LogCapture log;
    EXPECT_EQ(pool->GetObject("boss"), nullptr);
    EXPECT_EQ(pool->GetPrefab("boss"), nullptr);
    // One line for each of the two failed lookups.
    EXPECT_EQ(log.Lines().size(), 2u);
    EXPECT_TRUE(log.Contains("boss type is not registered in pool"));

    engine::Object& stray = scene.CreateObject("stray");
    engine::Weak<engine::Object> handle(stray);
    pool->PoolObject(stray.AddComponent<Poolable>("boss"));
    // No frame has run since the return, so the object was destroyed on the spot and not at the
    // end of a frame.
    EXPECT_FALSE(handle);
}

TEST_F(PoolTest, DestroyingAPoolRemovesItsIdleCopiesAndLeavesTheRest)
{
    Build({{"separator", 2}, {"profile_cell", 1}});
    Poolable* inUse = pool->GetObject("separator");
    engine::Weak<Poolable> template_(pool->GetPrefab("separator"));
    // Of the two separator copies one is in use and one idle; only the idle one may go. The
    // template stays too, as the weak handle shows.
    pool->DestroyPool("separator");
    EXPECT_FALSE(pool->IsRegistered("separator"));
    EXPECT_TRUE(pool->IsRegistered("profile_cell"));
    EXPECT_EQ(pool->GetObject().ChildCount(), 1u) << "only the other pool's copy is left";
    EXPECT_TRUE(template_);
    EXPECT_EQ(inUse->GetObject().Name(), "separator 0");
}

TEST_F(PoolTest, WithoutTheIdTableNoPoolIsRegistered)
{
    // Built after the fixture's own resources, it takes their place for lookups, so the pool finds
    // no id table.
    const engine::PackedResources empty(std::string(MORSEL_TEST_ASSETS) + "/missing");
    // Capturing starts before the build, because the error is written while the pool starts up.
    testing_support::LogCapture log;
    Build({{"grid_cell", 2}});
    EXPECT_TRUE(log.Contains("PoolIds file not found in Resources"));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    EXPECT_FALSE(pool->IsRegistered("grid_cell"));
    EXPECT_EQ(pool->GetObject().ChildCount(), 0u);
}

} // namespace
