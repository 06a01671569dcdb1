/*
 * Checks how the hub loads and saves the parts that share its object, using a Notebook part whose
 * key each test chooses. Notebook notes its writes and finished loads in a shared journal, which
 * reveals the order in which the hub visits its parts. The store outlives the scene, so rebuilding
 * the scene and loading the same keys acts as the next start of the game. The tests also cover
 * first starts, missing members, damaged documents and saves attempted before the load.
 */
#include "progress/PlayerData.h"

#include "engine/core/Scene.h"
#include "engine/platform/PreferenceStore.h"
#include "foundation/content/JsonReader.h"
#include "foundation/content/JsonWriter.h"
#include "progress/PlayerDataTime.h"
#include "support/LogCapture.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <initializer_list>
#include <string>
#include <vector>

using namespace morsel;
using testing_support::LogCapture;

namespace {

// One list for the whole program, so entries would carry over between tests if the fixture did not
// clear it.
std::vector<std::string>& Journal()
{
    static std::vector<std::string> journal;
    return journal;
}

// A part of the player's state for these tests: a visit count, a name, a time and a list.
class Notebook final : public PlayerDataPart
{
public:
    struct Page
    {
        std::string title;
        std::int32_t words = 0;
        friend bool operator==(const Page&, const Page&) = default;
    };

    explicit Notebook(std::string key) : m_key(std::move(key)) {}
    // The view points into m_key and stays valid as long as the part lives and its key is
    // unchanged.
    std::string_view Key() const override { return m_key; }

    // These first values differ from a new player's (1 and "new") and from those of a missing
    // member (0 and empty), so a part that was not loaded can be told apart.
    std::int32_t visits = -1;
    std::string name = "unloaded";
    float rating = 0;
    engine::LocalTime nextVisit{};
    std::vector<Page> pages;

protected:
    void ReadDocument(JsonReader& document) override
    {
        // Into a fresh record first, as the parts read theirs.
        struct
        {
            std::int32_t visits = 0;
            std::string name;
            float rating = 0;
            std::string nextVisit;
            std::vector<Page> pages;
        } record;
        // A member the document lacks leaves the record's own default: {"name":"Ada"} gives visits
        // 0 and no pages.
        document.Read("visits", record.visits);
        document.Read("name", record.name);
        document.Read("rating", record.rating);
        document.Read("nextVisit", record.nextVisit);
        document.ReadEach("pages", [&record](JsonReader& item) {
            Page& page = record.pages.emplace_back();
            item.Read("title", page.title);
            item.Read("words", page.words);
        });
        // Assigned only after the last read, so the part keeps its old values while the document
        // is still being read.
        visits = record.visits;
        name = record.name;
        rating = record.rating;
        // Text that is not a time becomes the Never marker instead of failing the load.
        nextVisit = PlayerDataTime::Parse(record.nextVisit).value_or(PlayerDataTime::Never());
        pages = record.pages;
    }
    // The order of these writes is the order of members in the saved text, which the tests compare
    // character by character.
    void WriteDocument(JsonWriter& document) const override
    {
        Journal().push_back("save " + m_key);
        document.Write("visits", visits);
        document.Write("name", name);
        document.Write("rating", rating);
        document.Write("nextVisit", PlayerDataTime::Format(nextVisit));
        document.WriteEach("pages", pages, [](JsonWriter& item, const Page& page) {
            item.Write("title", page.title);
            item.Write("words", page.words);
        });
    }
    // Sets every saved field, so nothing from before remains when the part has to start anew.
    void SetNewPlayerState() override
    {
        visits = 1;
        name = "new";
        rating = 0;
        nextVisit = PlayerDataTime::NotScheduled();
        pages.clear();
    }
    void OnLoaded() override { Journal().push_back("loaded " + m_key); }

private:
    std::string m_key;
};

struct PlayerDataTest : ::testing::Test
{
    PlayerDataTest() { Journal().clear(); }

    // Declared before the scene, so it is destroyed after the scene and its parts.
    engine::PreferenceStore store; // in memory
    std::unique_ptr<engine::Scene> scene = std::make_unique<engine::Scene>();

    // A hub with parts of those keys, in that order on its object.
    PlayerData& MakeHub(std::initializer_list<const char*> keys)
    {
        engine::Object& object = scene->CreateObject("player");
        for (const char* key : keys)
            object.AddComponent<Notebook>(key);
        // The parts are already on the object when the hub joins them, but they stay unloaded
        // until a test calls Load.
        return object.AddComponent<PlayerData>();
    }
    // The scene anew, as at the next start of the game; the store is kept.
    void Restart()
    {
        // Emptied first, so the old scene is gone before the new one is built. Assigning the new
        // scene directly would let both exist for a moment.
        scene.reset();
        scene = std::make_unique<engine::Scene>();
    }
};

TEST_F(PlayerDataTest, PartsLoadAndSaveInTheFixedOrderWhateverTheirPlace)
{
    // The keys are shuffled on purpose. Seven of them have a fixed place, and "extra", which has
    // none, comes after them wherever it was added.
    PlayerData& hub = MakeHub({"extra", "playerTutorial", "playerMenu", "playerInfo", "playerMissions",
                               "playerCurrency", "playerRewards", "playerCollection"});
    hub.Load();
    EXPECT_EQ(Journal(),
              (std::vector<std::string>{"loaded playerInfo", "loaded playerCollection",
                                        "loaded playerCurrency", "loaded playerRewards", "loaded playerMenu",
                                        "loaded playerMissions", "loaded playerTutorial", "loaded extra"}));
    Journal().clear();
    hub.Save();
    EXPECT_EQ(Journal().front(), "save playerInfo");
    EXPECT_EQ(Journal().back(), "save extra");
    // Eight entries for eight parts, so none is saved twice.
    EXPECT_EQ(Journal().size(), 8u);
}

TEST_F(PlayerDataTest, AFirstStartGivesTheNewPlayerAndCreatesTheKeys)
{
    PlayerData& hub = MakeHub({"playerInfo", "playerCurrency"});
    EXPECT_FALSE(PlayerData::IsLoaded());
    hub.Load();
    EXPECT_TRUE(PlayerData::IsLoaded());
    auto* notebook = PlayerData::Part<Notebook>();
    ASSERT_NE(notebook, nullptr);
    EXPECT_TRUE(notebook->IsLoaded());
    EXPECT_EQ(notebook->visits, 1);
    EXPECT_EQ(notebook->name, "new");
    EXPECT_TRUE(store.HasKey("playerInfo"));
    // GetString returns "absent" when there is no such key, so an empty result proves that the key
    // was created with empty text.
    EXPECT_EQ(store.GetString("playerCurrency", "absent"), "");
    EXPECT_FALSE(store.HasKey("v"));
}

TEST_F(PlayerDataTest, ASavedPartIsCompactJsonInOrderAndLoadsBackTheSame)
{
    PlayerData& hub = MakeHub({"playerInfo"});
    hub.Load();
    Notebook& notebook = *PlayerData::Part<Notebook>();
    notebook.visits = 12;
    // The quotes must be escaped in the JSON, while the accented letter is written as it is.
    notebook.name = "Zoé \"Z\"";
    notebook.rating = 0.7f;
    // This is 3 February, written month first as 02/03/2025. The 250 milliseconds are lost in the
    // text, which is why the expected time below is rounded down to whole seconds.
    notebook.nextVisit = std::chrono::local_days{std::chrono::year{2025} / 2 / 3} + std::chrono::hours{14} +
                         std::chrono::minutes{30} + std::chrono::seconds{5} + std::chrono::milliseconds{250};
    notebook.pages = {{"one", 10}, {"two", 0}};
    // A copy, because Restart destroys the notebook that holds the original.
    const auto savedPages = notebook.pages;
    const auto savedTime = std::chrono::floor<std::chrono::seconds>(notebook.nextVisit);
    LogCapture log;
    notebook.Save();
    const std::string text = store.GetString("playerInfo");
    EXPECT_EQ(text, R"({"visits":12,"name":"Zoé \"Z\"","rating":0.7,"nextVisit":"02/03/2025 14:30:05",)"
                    R"("pages":[{"title":"one","words":10},{"title":"two","words":0}]})");
    EXPECT_TRUE(log.Contains(text)) << "the saved document is logged";
    EXPECT_TRUE(store.HasUncommitted()) << "and flushed";

    Restart();
    MakeHub({"playerInfo"}).Load();
    const Notebook& loaded = *PlayerData::Part<Notebook>();
    EXPECT_EQ(loaded.visits, 12);
    EXPECT_EQ(loaded.name, "Zoé \"Z\"");
    // Exact equality is meant here: the short text 0.7 must read back as the same float.
    EXPECT_EQ(loaded.rating, 0.7f);
    EXPECT_EQ(loaded.nextVisit, savedTime);
    EXPECT_EQ(loaded.pages, savedPages);
}

TEST_F(PlayerDataTest, AMissingMemberLoadsAsZeroNotAsTheNewPlayer)
{
    // Visits must come out as 0. A new player's 1 would mean the defaults of a first start had
    // leaked into a saved player.
    store.SetString("playerInfo", R"({"name":"Ada"})");
    MakeHub({"playerInfo"}).Load();
    const Notebook& notebook = *PlayerData::Part<Notebook>();
    EXPECT_EQ(notebook.name, "Ada");
    EXPECT_EQ(notebook.visits, 0);
    EXPECT_TRUE(notebook.pages.empty());
}

TEST_F(PlayerDataTest, NothingIsSavedBeforeTheLoad)
{
    store.SetString("playerInfo", R"({"visits":40,"name":"Ada"})");
    PlayerData& hub = MakeHub({"playerInfo", "playerMenu"});
    // Tries every route that saves once loaded: lost focus, quitting, the hub's Save and the
    // part's own. Any of them writing now would replace the saved 40 visits with the unloaded
    // part's -1.
    scene->SetFocus(false);
    scene->NotifyQuit();
    hub.Save();
    PlayerData::Part<Notebook>()->Save();
    EXPECT_EQ(store.GetString("playerInfo"), R"({"visits":40,"name":"Ada"})");
    EXPECT_FALSE(store.HasKey("playerMenu"));
    EXPECT_FALSE(store.HasUncommitted());
    EXPECT_TRUE(Journal().empty());
}

TEST_F(PlayerDataTest, LosingFocusAndQuittingSaveEveryPartButRegainingFocusDoesNot)
{
    PlayerData& hub = MakeHub({"playerInfo", "playerTutorial"});
    hub.Load();
    // Emptied after the load, so a key found later can only come from the save under test.
    store.DeleteAll();
    Journal().clear();
    scene->SetFocus(true);
    EXPECT_TRUE(Journal().empty()) << "regaining focus saves nothing";

    scene->SetFocus(false);
    EXPECT_EQ(store.GetString("playerInfo"), R"({"visits":1,"name":"new","rating":0.0,)"
                                             R"("nextVisit":"12/31/9999 23:59:59","pages":[]})");
    EXPECT_TRUE(store.HasKey("playerTutorial"));
    EXPECT_TRUE(store.HasUncommitted());

    // Emptied again so that quitting has to write both keys itself.
    store.DeleteAll();
    scene->NotifyQuit();
    EXPECT_TRUE(store.HasKey("playerInfo") && store.HasKey("playerTutorial"));
}

TEST_F(PlayerDataTest, ADamagedDocumentIsKeptAsideAndOnlyItsPartStartsAnew)
{
    // A text cut short, a member of the wrong type, an array where an object belongs, and a wrong
    // type inside a list item. In the second and last, the fault shows only once members are being
    // read.
    for (const char* damaged : {R"({"visits":3,)", R"({"visits":"many","name":"Ada"})", R"(["visits"])",
                                R"({"pages":[{"title":1}]})"}) {
        store.DeleteAll();
        store.SetString("playerInfo", R"({"visits":40,"name":"Ada"})");
        store.SetString("playerMenu", damaged);
        // Drops the parts of the previous pass, so the search below finds just this pass's two.
        Restart();
        LogCapture log;
        MakeHub({"playerInfo", "playerMenu"}).Load();

        std::vector<Notebook*> parts;
        scene->FindObjectsOfType(parts);
        // Both parts have the same type, so Part<Notebook> cannot be asked for the second one; it
        // is found by its key.
        const auto menu =
            std::find_if(parts.begin(), parts.end(), [](Notebook* p) { return p->Key() == "playerMenu"; });
        ASSERT_NE(menu, parts.end());
        EXPECT_EQ((*menu)->visits, 1) << damaged << ": the new player's state";
        EXPECT_EQ((*menu)->name, "new") << damaged << ": even after a read that stopped halfway";
        EXPECT_TRUE((*menu)->IsLoaded());
        EXPECT_EQ(PlayerData::Part<Notebook>()->visits, 40) << damaged << ": the other part loads as saved";
        // The unreadable text is kept unchanged under the part's key with ".damaged" added, so
        // starting anew does not lose it.
        EXPECT_EQ(store.GetString("playerMenu.damaged"), damaged);
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 1) << damaged;
        EXPECT_TRUE(log.Contains("playerMenu cannot be read")) << damaged;
        EXPECT_TRUE(log.Contains("playerMenu.damaged")) << damaged;
    }
}

} // namespace
