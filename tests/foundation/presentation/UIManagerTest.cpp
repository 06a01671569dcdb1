/*
 * Opens and closes probe views through the UI manager and checks which view is current, which
 * parameters arrived and what was logged. An exclusive request first closes the current view and
 * waits; the target opens when that close has finished, and a later request during the wait
 * replaces the earlier one. Additive views open at once and never become current. Build() loads
 * the scene and sets the pointers, and Settle() lets the fades run out.
 */
#include "foundation/presentation/UIManager.h"

#include "engine/assets/PackedResources.h"
#include "foundation/presentation/SoundManager.h"
#include "support/GameScene.h"
#include "support/LogCapture.h"
#include "support/TestClips.h"
#include "support/ViewScene.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <map>

using namespace morsel;
using testing_support::AddCanvas;
using testing_support::AddView;

namespace {

// A view that keeps every parameter it was opened with.
class ProbeView : public UIView
{
public:
    void Open(std::any parameters) override
    {
        // Copied first, because the base call moves the parameters away. The size of the list also
        // tells how often the view was opened.
        opens.push_back(parameters);
        UIView::Open(std::move(parameters));
    }
    std::vector<std::any> opens;
};

struct UIManagerTest : ::testing::Test
{
    testing_support::GameScene game;
    std::map<std::string, ProbeView*> views;
    UIManager* manager = nullptr;

    // Views as the scene lays them out; "bonus" has a view but is not in the id table.
    void Build(glm::ivec2 screen = {1080, 1920})
    {
        engine::ScreenInfo info;
        info.width = screen.x;
        info.height = screen.y;
        game.host.SetScreen(info);
        game.scene.Screen() = info;
        game.scene.Load([&](engine::Scene& scene) {
            engine::Object& canvas = AddCanvas(scene);
            for (const char* id : {"loading", "home", "game", "shop", "message", "bonus"}) {
                views[id] = &AddView<ProbeView>(canvas, id);
                // A close followed by an open takes about 0.4 s, which fits into the 0.5 s of
                // Settle().
                views[id]->SetFadingTime(0.2f);
            }
            manager = &scene.CreateObject("Managers").AddComponent<UIManager>();
        });
    }
    ProbeView& View(const std::string& id) { return *views.at(id); }
    // IsOpened() is already true when the opening starts, so the canvas group must also accept
    // input before the view counts as shown.
    bool Shown(const std::string& id) { return View(id).IsOpened() && Group(id).IsInteractable(); }
    engine::CanvasGroup& Group(const std::string& id)
    {
        return View(id).GetObject().Require<engine::CanvasGroup>();
    }
    bool Closed(const std::string& id) { return !View(id).IsOpened(); }
    void Settle() { game.host.Run(0.5f); }
};

TEST_F(UIManagerTest, AnExclusiveViewOpensOnceTheCurrentOneHasClosed)
{
    Build();
    manager->OpenView("loading");
    EXPECT_EQ(manager->CurrentView(), &View("loading"));
    EXPECT_TRUE(View("loading").IsOpened()) << "with no current view the view opens at once";
    Settle();

    // Written from inside the closed event, so it tells whether the next view was already open
    // when this listener was called, not merely some frames later.
    bool nextOpenedWithTheClose = false;
    auto closed =
        View("loading").OnViewClosed().Subscribe([&] { nextOpenedWithTheClose = View("home").IsOpened(); });
    manager->OpenView("home", 5);
    EXPECT_FALSE(View("home").IsOpened());
    EXPECT_EQ(manager->CurrentView(), &View("loading")) << "the closing view stays current";

    // Stops at the frame in which the close completes, so the checks below allow no extra frame
    // between the close and the next opening.
    ASSERT_TRUE(game.RunUntil([&] { return Closed("loading"); }));
    EXPECT_TRUE(nextOpenedWithTheClose);
    EXPECT_EQ(manager->CurrentView(), &View("home"));
    ASSERT_EQ(View("home").opens.size(), 1u);
    EXPECT_EQ(std::any_cast<int>(View("home").opens[0]), 5);
}

TEST_F(UIManagerTest, OpeningTheCurrentViewAgainDoesNothingEvenWhileItCloses)
{
    Build();
    manager->OpenView("home", 1);
    Settle();
    manager->OpenView("home", 2);
    Settle();
    EXPECT_TRUE(Shown("home")) << "it did not close";

    manager->OpenView("game");
    // The home view is still current while it closes, so this request is ignored; it neither
    // cancels the close nor replaces the waiting request for the game view.
    manager->OpenView("home", 3);
    Settle();
    EXPECT_EQ(manager->CurrentView(), &View("game")) << "the pending request stayed";
    EXPECT_TRUE(Closed("home"));
    EXPECT_EQ(View("home").opens.size(), 1u);
}

TEST_F(UIManagerTest, OfSeveralRequestsDuringOneCloseTheLastOpens)
{
    Build();
    manager->OpenView("loading");
    Settle();
    manager->OpenView("home");
    game.host.Frame();
    // Replaces both the waiting id and its parameters. The home view is never opened at all, not
    // even briefly.
    manager->OpenView("game", std::string("level"));
    Settle();
    EXPECT_TRUE(View("home").opens.empty());
    EXPECT_EQ(manager->CurrentView(), &View("game"));
    EXPECT_TRUE(Shown("game"));
    EXPECT_TRUE(Closed("loading"));
    EXPECT_EQ(std::any_cast<std::string>(View("game").opens.at(0)), "level");
}

TEST_F(UIManagerTest, AdditiveViewsOpenOverTheCurrentOneOnlyWhenNotAlreadyOpened)
{
    Build();
    manager->OpenView("home");
    Settle();
    manager->OpenViewAdditive("shop", false);
    // The view is already open, so this call is dropped with its parameter, and the single
    // recorded open still holds false. The same goes for the current view on the next line.
    manager->OpenViewAdditive("shop", true);
    manager->OpenViewAdditive("home", 9);
    Settle();
    EXPECT_TRUE(Shown("shop"));
    EXPECT_TRUE(Shown("home"));
    EXPECT_EQ(manager->CurrentView(), &View("home"));
    ASSERT_EQ(View("shop").opens.size(), 1u);
    EXPECT_FALSE(std::any_cast<bool>(View("shop").opens[0]));
    EXPECT_EQ(View("home").opens.size(), 1u);

    manager->CloseView("shop");
    game.host.Frame();
    manager->OpenViewAdditive("shop"); // lost: the popup is still closing
    Settle();
    EXPECT_TRUE(Closed("shop"));
    EXPECT_FALSE(View("shop").GetObject().ActiveSelf());

    testing_support::LogCapture log;
    // Closing a known view that is not open does nothing and logs nothing.
    manager->CloseView("message");
    Settle();
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_TRUE(Shown("home"));
}

TEST_F(UIManagerTest, ClosingTheCurrentViewLeavesNoneUnlessARequestIsPending)
{
    Build();
    manager->OpenView("home");
    Settle();
    manager->CloseView("home");
    Settle();
    EXPECT_EQ(manager->CurrentView(), nullptr);

    manager->OpenView("game");
    Settle();
    manager->OpenView("home");
    // The view is already closing for the request above; a second close must not discard that
    // request.
    manager->CloseView("game");
    Settle();
    EXPECT_EQ(manager->CurrentView(), &View("home"));
}

TEST_F(UIManagerTest, ViewsSoundAsTheyOpenAndEachTimeTheyAreAskedToClose)
{
    Build();
    auto& sounds = game.scene.CreateObject("Sound").AddComponent<SoundManager>();
    sounds.SetSoundList({
        {.id = "sfx_panel", .clip = testing_support::ClipOf(5), .maxSources = 3, .soundGroup = "Effects"},
        {.id = "sfx_lose", .clip = testing_support::ClipOf(5), .maxSources = 3, .soundGroup = "Effects"},
    });
    const auto playing = [&](const std::string& id) {
        std::vector<engine::AudioSource*> sources;
        game.scene.Find("Sound/" + id)->GetComponentsInChildren(sources, true);
        return std::count_if(sources.begin(), sources.end(),
                             [](auto* source) { return source->IsPlaying(); });
    };
    View("home").SetClosingSound("sfx_lose");
    // With this id the view opens without a sound, so the panel count stays at 1 after the view is
    // shown.
    View("shop").SetOpeningSound("none");
    game.host.Frame(); // the sound manager starts

    manager->OpenView("home");
    EXPECT_EQ(playing("sfx_panel"), 1) << "the default opening sound";
    Settle();
    manager->OpenViewAdditive("shop");
    EXPECT_EQ(playing("sfx_panel"), 1) << "a view that opens in silence";

    manager->OpenView("loading");
    game.host.Frame();
    manager->OpenView("game");
    // The home view is asked to close once by the request for the loading view and once more by
    // the request for the game view.
    EXPECT_EQ(playing("sfx_lose"), 2) << "each request during the close closes the view again";
    Settle();
    EXPECT_TRUE(Shown("game"));
    // One from the home view and one from the game view. The loading view was replaced before it
    // could open, so it added none.
    EXPECT_EQ(playing("sfx_panel"), 2);
}

TEST_F(UIManagerTest, IdsOutsideTheTableFindNoViewAndAreReported)
{
    Build();
    EXPECT_EQ(manager->GetView("bonus"), nullptr) << "a view whose id the table does not list";
    EXPECT_EQ(manager->GetView("Home"), nullptr) << "ids are case-sensitive";
    EXPECT_EQ(manager->GetView("home"), &View("home"));

    manager->OpenView("home");
    Settle();
    testing_support::LogCapture log;
    // Neither this call nor the next touches the current view; only the exclusive request after
    // them closes it.
    manager->OpenViewAdditive("bonus");
    manager->CloseView("nowhere");
    manager->OpenView("nowhere");
    Settle();
    EXPECT_TRUE(log.Contains("Unknown view : bonus"));
    EXPECT_TRUE(log.Contains("Unknown view : nowhere"));
    EXPECT_TRUE(View("bonus").opens.empty());
    EXPECT_TRUE(Closed("home")) << "the current view closed before the id was looked up";
    // The close had finished before the lookup failed, so no view is left to be current.
    EXPECT_EQ(manager->CurrentView(), nullptr);
}

TEST_F(UIManagerTest, ScreensUpToOneAndSixTenthsAsLongAsWideMatchTheirHeight)
{
    struct Case
    {
        glm::ivec2 screen;
        float match;
    };
    // The longer side is divided by the shorter, so orientation does not matter: 1600 / 1000 is
    // exactly 1.6 and matches height, 1610 / 1000 is just over and does not. 2048 / 1536 is about
    // 1.33 and 1920 / 1080 about 1.78.
    for (const Case& c : {Case{{1600, 1000}, 1}, Case{{1000, 1600}, 1}, Case{{1610, 1000}, 0.5f},
                          Case{{1080, 1920}, 0.5f}, Case{{1536, 2048}, 1}}) {
        testing_support::GameScene scene;
        engine::ScreenInfo info;
        info.width = c.screen.x;
        info.height = c.screen.y;
        // Set before loading, because the check below runs without a single frame and the manager
        // must have chosen by then.
        scene.scene.Screen() = info;
        engine::CanvasScaler* scaler = nullptr;
        scene.scene.Load([&](engine::Scene& s) {
            scaler = &AddCanvas(s).Require<engine::CanvasScaler>();
            // A start value other than 1, so a scaler that the manager leaves alone can be told
            // from one it has set.
            scaler->SetMatchWidthOrHeight(0.5f);
            s.CreateObject("Managers").AddComponent<UIManager>();
        });
        EXPECT_EQ(scaler->MatchWidthOrHeight(), c.match) << c.screen.x << "x" << c.screen.y;
    }
}

TEST_F(UIManagerTest, WithoutItsIdTableTheManagerFindsNoView)
{
    const auto empty = std::filesystem::temp_directory_path() / "morsel-no-ids";
    std::filesystem::create_directories(empty);
    // Must be alive before Build(), since the manager looks for its table while the scene loads
    // and has to find this empty folder.
    engine::PackedResources nothing(empty);
    testing_support::LogCapture log;
    Build();
    EXPECT_TRUE(log.Contains("ViewIds file not found in Resources"));
    manager->OpenView("home");
    EXPECT_EQ(manager->GetView("home"), nullptr);
    EXPECT_TRUE(Closed("home"));
    EXPECT_TRUE(log.Contains("Unknown view : home"));
}

TEST_F(UIManagerTest, WithoutACanvasTheManagerSaysSo)
{
    testing_support::LogCapture log;
    // Build() is not used because it would add a canvas. The fixture's manager pointer therefore
    // stays null, and the check below goes through Instance().
    game.scene.Load([&](engine::Scene& scene) { scene.CreateObject("Managers").AddComponent<UIManager>(); });
    EXPECT_TRUE(log.Contains("Target Canvas not Specified for UIManager and no canvas found in scene"));
    EXPECT_EQ(UIManager::Instance()->GetView("home"), nullptr);
}

} // namespace
