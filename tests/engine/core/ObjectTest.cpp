/*
 * Builds small scenes and checks the order in which components receive their steps, along with the
 * tree, layout and lifetime rules of objects. A test component writes what it receives into one
 * journal shared by the process, which the fixture empties for each test. Tests empty it again
 * after their setup, so that a comparison starts at the action it is about. A frame is an advance
 * followed by a finish.
 */
#include "engine/core/Scene.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace engine;

namespace {

std::vector<std::string>& Journal()
{
    static std::vector<std::string> journal;
    return journal;
}

// Writes each step it receives to the journal, tagged with its object's name.
class Steps : public Component
{
public:
    // Read inside OnCreate, so it must be set before that step runs. A Load builder leaves time
    // for it, because creation steps wait until the builder has returned.
    bool deactivateOnCreate = false;

    void OnCreate() override
    {
        Note("create");
        if (deactivateOnCreate)
            GetObject().SetActive(false);
    }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnUpdate() override { Note("update"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnFocusChanged(bool focused) override { Note(focused ? "focus" : "blur"); }
    void OnQuit() override { Note("quit"); }

private:
    void Note(const char* step) { Journal().push_back(GetObject().Name() + " " + step); }
};

struct ObjectTest : ::testing::Test
{
    ObjectTest() { Journal().clear(); }
    Scene scene;

    void Frame()
    {
        scene.Advance(1.0f / 60);
        scene.FinishFrame();
    }
};

TEST_F(ObjectTest, SceneLoadCreatesEveryActiveObjectEvenWhenAViewHidesItself)
{
    scene.Load([](Scene& s) {
        Object& view = s.CreateObject("view");
        view.AddComponent<Steps>().deactivateOnCreate = true;
        view.AddChild("child").AddComponent<Steps>();
        Object& hidden = s.CreateObject("hidden");
        hidden.SetActive(false);
        hidden.AddComponent<Steps>();
    });
    // The child gets its creation step although its parent has just gone inactive, and neither is
    // enabled. The object that was inactive before creation steps began gets none.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"view create", "child create"}));

    Journal().clear();
    scene.Find("view")->SetActive(true);
    Frame();
    Frame();
    // Start comes directly before a component's own first update, not in a pass of its own: the
    // child starts after the view has updated. The second frame adds updates alone.
    EXPECT_EQ(Journal(),
              (std::vector<std::string>{"view enable", "child enable", "view start", "view update",
                                        "child start", "child update", "view update", "child update"}));
}

TEST_F(ObjectTest, DestructionWaitsForTheEndOfTheFrame)
{
    Object& object = scene.CreateObject("gone");
    object.AddComponent<Steps>();
    Weak<Object> handle(object);
    // Outside a load, create and enable have run by the time AddComponent returns, so this drops
    // them.
    Journal().clear();
    scene.Destroy(object);
    EXPECT_TRUE(handle);
    EXPECT_EQ(scene.Find("gone"), nullptr) << "an object on its way out is not found";
    // The doomed object still gets this frame's start and update; disable and destroy follow in
    // FinishFrame, which also empties the weak handle.
    scene.Advance(0.1f);
    EXPECT_TRUE(handle);
    scene.FinishFrame();
    EXPECT_FALSE(handle);
    EXPECT_EQ(Journal(),
              (std::vector<std::string>{"gone start", "gone update", "gone disable", "gone destroy"}));
}

TEST_F(ObjectTest, FindsChildrenByPathAndNamesAMissingOne)
{
    Object& root = scene.CreateObject("Canvas");
    root.AddChild("Home").AddChild("Buttons").AddChild("Play");
    EXPECT_EQ(root.Find("Home/Buttons/Play")->Name(), "Play");
    EXPECT_EQ(root.Find("Home/Missing"), nullptr);
    testing_support::LogCapture log;
    // Find answers a missing path with null, while Get logs the searched object's name with the
    // path and throws.
    EXPECT_THROW(root.Get("Home/Missing"), std::logic_error);
    EXPECT_TRUE(log.Contains("Canvas has no child \"Home/Missing\""));
}

TEST_F(ObjectTest, ReparentingKeepsTheScreenPlaceOnlyWhenAsked)
{
    Object& left = scene.CreateObject("left");
    left.Rect().SetAnchoredPosition({100, 0});
    Object& right = scene.CreateObject("right");
    right.Rect().SetAnchoredPosition({500, 0});
    right.Rect().SetLocalScale({2, 2, 1});
    Object& item = left.AddChild("item");
    item.Rect().SetAnchoredPosition({10, 20});

    // To stay at (110, 20) under a parent at 500 with scale 2, the item takes local x (110 - 500)
    // / 2 = -195 and scale 1 / 2 = 0.5. Put back under left with those values, it lands at 100 -
    // 195 = -95.
    item.SetParent(&right, true);
    EXPECT_NEAR(item.Rect().Position().x, 110, 1e-3);
    EXPECT_NEAR(item.Rect().Position().y, 20, 1e-3);
    EXPECT_NEAR(item.Rect().LocalScale().x, 0.5f, 1e-5);

    const glm::vec2 local = item.Rect().AnchoredPosition();
    item.SetParent(&left, false);
    EXPECT_EQ(item.Rect().AnchoredPosition(), local) << "without keeping its place it keeps its local values";
    EXPECT_NEAR(item.Rect().LocalScale().x, 0.5f, 1e-5);
    EXPECT_NEAR(item.Rect().Position().x, 100 + local.x, 1e-3) << "and so moves on screen";
}

TEST_F(ObjectTest, CopiesKeepSettingsAndHaveTheirCreationStepWhenHandedOver)
{
    Object& original = scene.CreateObject("template");
    original.AddComponent<Steps>();
    original.AddChild("part").Rect().SetSizeDelta({40, 30});
    Journal().clear();
    Object& copy = scene.Instantiate(original);
    EXPECT_EQ(copy.Name(), "template(Copy)");
    EXPECT_EQ(copy.Get("part").Rect().SizeDelta(), glm::vec2(40, 30));
    // The copy already bears its new name in its creation step, and both steps have run before
    // Instantiate returns.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"template(Copy) create", "template(Copy) enable"}));
}

TEST_F(ObjectTest, AnchorsStretchWithTheParent)
{
    Object& parent = scene.CreateObject("parent");
    parent.Rect().SetSizeDelta({400, 200});
    Object& child = parent.AddChild("child");
    child.Rect().SetAnchors({0, 0}, {1, 1});
    child.Rect().SetSizeDelta({-20, -20});
    // Size is the anchor span times the parent's size, plus the delta: 400 - 20 = 380 and 200 - 20
    // = 180.
    EXPECT_EQ(child.Rect().Size(), glm::vec2(380, 180));
    parent.Rect().SetSizeDelta({600, 200});
    EXPECT_EQ(child.Rect().Size(), glm::vec2(580, 180));

    Object& corner = parent.AddChild("corner");
    corner.Rect().SetAnchors({1, 1}, {1, 1});
    corner.Rect().SetPivot({1, 1});
    corner.Rect().SetSizeDelta({50, 50});
    // The parent is now 600 by 200 and measured from its centre, so its upper right corner, where
    // the pivot lands, is (300, 100).
    EXPECT_EQ(glm::vec2(corner.Rect().LocalPosition()), glm::vec2(300, 100));
}

TEST_F(ObjectTest, SiblingOrderMovesAChildAmongItsSiblings)
{
    Object& list = scene.CreateObject("list");
    for (const char* name : {"a", "b", "c", "d"})
        list.AddChild(name);
    // From abcd the four moves give dabc, dacb, dcba and cdba; the index -5 counts as the first
    // place.
    list.Get("d").SetAsFirstSibling();
    list.Get("b").SetSiblingIndex(3);
    list.Get("a").SetAsLastSibling();
    list.Get("c").SetSiblingIndex(-5);
    std::string order;
    list.ForEachChild([&order](const Object& child) { order += child.Name(); });
    EXPECT_EQ(order, "cdba");
    EXPECT_EQ(list.Get("b").SiblingIndex(), 2);
}

TEST_F(ObjectTest, FocusAndQuitReachTheLiveComponentsOnly)
{
    scene.CreateObject("shown").AddComponent<Steps>();
    Object& hidden = scene.CreateObject("hidden");
    hidden.SetActive(false);
    hidden.AddComponent<Steps>();
    Journal().clear();
    scene.SetFocus(false);
    scene.SetFocus(true);
    scene.NotifyQuit();
    EXPECT_EQ(Journal(), (std::vector<std::string>{"shown blur", "shown focus", "shown quit"}));
}

TEST_F(ObjectTest, LoadingAnewKeepsPersistentObjectsAndLeavesNothingElse)
{
    scene.Load([](Scene& s) {
        s.CreateObject("manager").SetPersistent(true);
        s.CreateObject("level");
    });
    scene.Load([](Scene& s) { s.CreateObject("level"); });
    EXPECT_NE(scene.Find("manager"), nullptr);
    EXPECT_EQ(scene.ObjectCount(), 2u);
}

} // namespace
