/*
 * Runs the whole boot, from the loading screen through consent and assets to the first view, on a
 * scene of simple screens. Boot builds the canvas, managers and piece templates; the tests then
 * give consent through the publisher recorder and run frames until a view opens or the game asks
 * to quit. Saved values go into the store before Boot is built, because the boot reads them as it
 * starts. Progress is followed through log lines, the fill of the loading bar and the current
 * view.
 */
#include "foundation/boot/LoadingManager.h"

#include "engine/assets/AssetLoader.h"
#include "engine/core/Time.h"
#include "engine/render/DrawContext.h"
#include "engine/render/RenderSettings.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/Localization.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/Image.h"
#include "foundation/content/LevelData.h"
#include "foundation/presentation/SoundManager.h"
#include "foundation/presentation/UIManager.h"
#include "play/Shape.h"
#include "progress/PlayerData.h"
#include "scene/GameScene.h"
#include "screens/LoadingView.h"
#include "support/GameScene.h"
#include "support/LogCapture.h"
#include "support/PackedFolder.h"
#include "support/ViewScene.h"

#include <filesystem>
#include <fmt/format.h>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <memory>
#include <string>
#include <tuple>
#include <utf8.h>

using namespace morsel;
using testing_support::AddCanvas;
using testing_support::AddView;

namespace {

// A screen that keeps the parameter it was opened with.
class ParameterView : public UIView
{
public:
    void Open(std::any parameters) override
    {
        // Copied before the next line moves the argument away; afterwards it could no longer be
        // read.
        parameter = parameters;
        UIView::Open(std::move(parameters));
    }
    std::any parameter;
};

// The game's managers under a canvas of stand-in screens: the loading screen with its bar,
// "home" and "game".
struct Boot
{
    LoadingView* loading = nullptr;
    UIView* home = nullptr;
    ParameterView* game = nullptr;
    engine::Image* bar = nullptr;

    // Without pictures every picture group fails at once.
    Boot(testing_support::GameScene& scene, bool templates = true, bool pictures = false)
    {
        auto& loader = scene.scene.System<engine::AssetLoader>();
        if (!pictures)
            loader.SetRoot(std::filesystem::temp_directory_path() / "morsel-no-pictures");
        // Screens, managers and templates are all made in one load, so the templates are
        // registered before the first frame runs. Passing templates as false leaves both required
        // labels without objects, which the boot treats as unusable content.
        scene.scene.Load([&](engine::Scene& s) {
            engine::Object& canvas = AddCanvas(s);
            loading = &AddView<LoadingView>(canvas, "loading");
            bar =
                &loading->GetObject().AddChild("Loader").AddChild("FillImage").AddComponent<engine::Image>();
            home = &AddView(canvas, "home");
            game = &AddView<ParameterView>(canvas, "game");
            BuildManagers(s, canvas.Require<engine::Canvas>());
            if (templates) {
                engine::Object& pieces = s.CreateObject("Pieces");
                // The templates sit below an inactive parent, so they are not active pieces of the
                // running scene.
                pieces.SetActive(false);
                engine::Object& square = pieces.AddChild("Square");
                square.AddComponent<Shape>();
                engine::Object& pair = pieces.AddChild("Pair");
                pair.AddComponent<Shape>();
                loader.SetLabelObjects("GridShape", {&square});
                loader.SetLabelObjects("RequestShape", {&pair});
            }
        });
    }
};

// A saved tutorial cursor at that phase.
std::string TutorialAt(int phase)
{
    // Doubled braces are how fmt writes a literal brace; for phase 3 the text ends in
    // "CurrentPhase":3}.
    return fmt::format(R"({{"WorldChanged":false,"ShownCongratulations":false,"CurrentPhase":{}}})", phase);
}

struct LoadingManagerTest : ::testing::Test
{
    testing_support::GameScene game;
    testing_support::LogCapture log;

    bool Current(const UIView* view) const { return UIManager::Instance()->CurrentView() == view; }
    bool Logged(std::string_view text) const { return log.Contains(text); }
};

TEST_F(LoadingManagerTest, TheBootShowsTheLoadingScreenWaitsForConsentThenOpensHomeASecondAfterTheAssets)
{
    // Phase 1 makes home the first view; without a saved cursor the boot would open the game with
    // the tutorial.
    game.store.SetString("playerTutorial", TutorialAt(1));
    // The real pictures are used here, so that loading them takes time and the bar can be seen
    // between the two steps.
    const Boot boot(game, true, true);
    game.host.Frame();
    EXPECT_TRUE(Current(boot.loading));
    EXPECT_FALSE(Logged("not found in SoundIds file")) << "the sound manager started before the first view";
    EXPECT_EQ(engine::Localization::Current().Language(), "English");
    EXPECT_EQ(engine::Localization::Current().Get("Start"), "Start");

    // Three seconds without consent: the first step has started and the second must not have,
    // however long the wait.
    game.host.Run(3);
    EXPECT_TRUE(Logged("EXECUTING : InitQuillonSDKCommandAction"));
    EXPECT_FALSE(Logged("EXECUTING : InitAssetsCommandAction")) << "no time-out on consent";
    EXPECT_TRUE(Current(boot.loading));
    EXPECT_FLOAT_EQ(boot.bar->FillAmount(), 1) << "the loading bar's own time is over";
    EXPECT_FALSE(PlayerData::IsLoaded());

    // Giving consent completes the first step inside this call, so the next step's log line is
    // there before another frame runs.
    game.services.PublisherRecord().Start({.ads = true, .analytics = true});
    EXPECT_TRUE(Logged("EXECUTING : InitAssetsCommandAction"));
    // The assets load on threads of their own: on a busy machine they can be done within the
    // bar's own move, so the moment they are is noted frame by frame.
    double assetsDone = -1;
    // Keeps the time of the first frame at which the line is seen and ignores later calls. It
    // returns whether the assets are done, so it also serves as the condition for RunUntilLoaded
    // below.
    const auto noteAssetsDone = [&] {
        if (assetsDone < 0 && Logged("Loaded assets in "))
            assetsDone = engine::Time::Now();
        return assetsDone >= 0;
    };
    // The end time is worked out once, at the start of the loop; 0.3 s gives the bar time to
    // finish its move to one half.
    for (const double until = engine::Time::Now() + 0.3; engine::Time::Now() < until;) {
        game.host.Frame();
        noteAssetsDone();
    }
    // If the assets are already done, the bar has left the halfway mark and its fill depends on
    // the machine's speed, so it is checked only while they still load.
    if (assetsDone < 0) {
        EXPECT_FLOAT_EQ(boot.bar->FillAmount(), 0.5f) << "one of two steps done";
    }

    ASSERT_TRUE(game.RunUntilLoaded(noteAssetsDone));
    EXPECT_TRUE(PlayerData::IsLoaded());
    game.host.Run(0.3f);
    EXPECT_FLOAT_EQ(boot.bar->FillAmount(), 1);
    // The loading view starting to fade marks the end of the pause; alpha below 1 is the first
    // visible sign of it.
    ASSERT_TRUE(
        game.RunUntil([&] { return boot.loading->GetObject().Require<engine::CanvasGroup>().Alpha() < 1; }));
    // The 0.3 s run above lies within this second. Two frames are allowed, as both moments are
    // noticed only at frame steps.
    EXPECT_NEAR(engine::Time::Now() - assetsDone, 1, 2 * engine::VirtualHost::kFrame);

    ASSERT_TRUE(game.RunUntil([&] { return boot.home->IsOpened(); }));
    EXPECT_TRUE(Current(boot.home));
    EXPECT_FALSE(boot.loading->IsOpened());
    EXPECT_FALSE(game.scene.IsQuitRequested());
}

TEST_F(LoadingManagerTest, TheFirstViewAndTheRemindersFollowTheTutorialPhase)
{
    // Phase 0 stands for a new player and is left unsaved; 1 to 3 are written to the store. Each
    // phase gets its own scene, so events and notifications start empty.
    for (const int phase : {0, 1, 2, 3}) {
        testing_support::GameScene scene;
        if (phase > 0)
            scene.store.SetString("playerTutorial", TutorialAt(phase));
        const Boot boot(scene);
        scene.services.PublisherRecord().Start({.ads = true, .analytics = true});
        ASSERT_TRUE(scene.RunUntilLoaded([&] { return boot.home->IsOpened() || boot.game->IsOpened(); }));
        scene.host.Run(0.5f);

        const auto& events = scene.services.AnalyticsRecord().Events();
        const bool tutorialBegun = std::any_of(events.begin(), events.end(), [](const auto& event) {
            return event.name == engine::Analytics::kTutorialBegin && event.parameters.empty();
        });
        EXPECT_EQ(tutorialBegun, phase == 0) << phase;
        EXPECT_EQ(boot.game->IsOpened(), phase == 0) << phase;
        EXPECT_EQ(boot.home->IsOpened(), phase != 0) << phase;
        // The notification channel's id stays empty for phases 0 and 1 and is filled for 2 and 3.
        EXPECT_EQ(scene.services.NotificationsRecord().Channel().id.empty(), phase < 2)
            << phase << ": reminders from the second phase on";
        if (phase == 0) {
            // The pointer form of any_cast gives null if the view was opened with another type, so
            // the assertion below can fail cleanly before the level is read.
            const auto* level = std::any_cast<std::shared_ptr<const LevelData>>(&boot.game->parameter);
            ASSERT_TRUE(level && *level);
            EXPECT_EQ((*level)->Id, "tutorial");
        }
    }
}

TEST_F(LoadingManagerTest, AStoreOfAnotherVersionIsErasedBeforeAnythingReadsIt)
{
    // The version differs from the 1.0 expected at the end, which makes the boot erase the store.
    // The other two values are there to show it: the setting would turn post-processing on, and
    // phase 3 would open home.
    game.store.SetString("v", "0.9");
    game.store.SetInt("PostProcessEnabled", 1);
    game.store.SetString("playerTutorial", TutorialAt(3));
    const Boot boot(game);
    game.services.PublisherRecord().Start({});
    game.host.Frame();
    // One frame is enough to tell: had the setting been read before the erasure, post-processing
    // would be on.
    EXPECT_FALSE(game.scene.System<engine::RenderSettings>().PostProcessing()) << "a setting read at start";
    ASSERT_TRUE(game.RunUntilLoaded([&] { return boot.home->IsOpened() || boot.game->IsOpened(); }));
    // The game view opens only without a saved cursor, so this shows that phase 3 was gone before
    // the tutorial was read.
    EXPECT_TRUE(boot.game->IsOpened()) << "a new player's first run";
    EXPECT_EQ(game.store.GetString("v"), "1.0");
}

TEST_F(LoadingManagerTest, TheGameSpeaksFrenchOnFrenchDevicesAndEnglishOnAllOthers)
{
    // The first entry spells out the tuple type, and the braces after it convert to that type.
    // German is a language the game has no texts for, so it falls back to English.
    for (const auto& [device, language, start] :
         {std::tuple{"fr", "French", "Jouer"}, {"de", "English", "Start"}, {"", "English", "Start"}}) {
        testing_support::GameScene scene;
        scene.services.Device().SetLanguage(device);
        const Boot boot(scene);
        scene.host.Frame();
        // The name and a looked-up text are both checked, since the name alone would not show that
        // the matching texts were loaded.
        EXPECT_EQ(engine::Localization::Current().Language(), language) << device;
        EXPECT_EQ(engine::Localization::Current().Get("Start"), start) << device;
    }
}

// Takes what is drawn and forgets it, as a screen would show it.
class NoScreen final : public engine::DrawContext
{
public:
    void Triangles(const engine::Texture*, engine::Shading, std::span<const engine::DrawVertex>,
                   std::span<const std::uint16_t>) override
    {
    }
    void BeginMask(const engine::Texture*, std::span<const engine::DrawVertex>,
                   std::span<const std::uint16_t>, bool) override
    {
    }
    void EndMask() override {}
};

// A glyph's field made on first use stops the frame that first draws its character for a
// millisecond or two: by the first view of a game that draws, every character of its texts and of
// plain ASCII (the numbers, the names) has its field, made over the loading screen's frames rather
// than in one. A run that draws nothing makes none.
TEST_F(LoadingManagerTest, TheGlyphsOfEveryTextAreMadeWhileTheLoadingScreenIsDrawn)
{
    // Two languages with drawing, since each has its own characters, and one run without drawing
    // to show that the glyphs come from the loading screen being drawn.
    for (const auto& [device, drawing] : {std::pair{"en", true}, {"fr", true}, {"en", false}}) {
        testing_support::GameScene scene;
        scene.services.Device().SetLanguage(device);
        NoScreen screen;
        // The hook has to be in place before the first frame, so that the loading screen is drawn
        // from the start.
        if (drawing)
            scene.host.SetFrameHooks(
                {.begin = {}, .advanced = [&] { scene.scene.System<engine::CanvasSystem>().Draw(screen); }});
        const Boot boot(scene);
        scene.services.PublisherRecord().Start({});
        scene.host.Frame();
        const std::shared_ptr<engine::Font> font = scene.scene.System<engine::FontLibrary>().Default();
        ASSERT_TRUE(font);
        std::u32string shown = U" 0123456789/+-%:?";
        // Adds each letter with its capital: the distance from a is applied to A, so c gives c and
        // C.
        for (char32_t c = U'a'; c <= U'z'; ++c)
            shown += {c, c - U'a' + U'A'};
        // Only the texts of the current language are visited, which is why the list is built after
        // the first frame has chosen the language. Repeated characters are harmless here.
        engine::Localization::Current().ForEachText([&shown](std::string_view text) {
            utf8::utf8to32(text.begin(), text.end(), std::back_inserter(shown));
        });
        // Lists each character without a picture once, as UTF-8, so that a failing check prints
        // the characters themselves. The font is asked anew on every call, so the same lambda
        // serves both before and after loading.
        const auto missing = [&] {
            std::string lacking;
            for (const char32_t c : shown)
                if (!font->HasPicture(c) &&
                    lacking.find(utf8::utf32to8(std::u32string(1, c))) == std::string::npos)
                    lacking += utf8::utf32to8(std::u32string(1, c));
            return lacking;
        };
        // Something must still be missing after one frame; otherwise all the glyphs were made in
        // that frame, which is the stall to be avoided.
        EXPECT_NE(missing(), "") << device << ": not all in the first frame";

        ASSERT_TRUE(scene.RunUntilLoaded([&] { return boot.home->IsOpened() || boot.game->IsOpened(); }));
        // With drawing nothing may be missing by the first view; without it something must be.
        EXPECT_EQ(missing().empty(), drawing)
            << device << (drawing ? " drawn: " : " not drawn: ") << missing();
        // The hook refers to screen, which is destroyed before scene at the end of the round, so
        // it is taken out while both still exist.
        scene.host.SetFrameHooks({});
    }
}

// The shipped content and texts in a folder of the test's own, with one file replaced.
testing_support::PackedFolder ContentWith(const std::string& name, const std::string& path,
                                          const std::string& text)
{
    // The running test's name is part of the folder name, so tests that pass the same name do not
    // share a folder.
    auto folder = testing_support::PackedFolder::Empty(
        name + "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    const std::filesystem::path shipped(MORSEL_TEST_ASSETS);
    for (const char* part : {"Data", "Ids", "Texts"})
        for (const auto& file : std::filesystem::directory_iterator(shipped / part)) {
            // Read as binary, so the copy holds the same bytes on every platform.
            std::ifstream in(file.path(), std::ios::binary);
            folder.Write(std::string(part) + "/" + file.path().filename().string(),
                         std::string(std::istreambuf_iterator<char>(in), {}));
        }
    // Written after the copies, so it replaces the shipped file at that path; the path has to
    // match their form, such as Data/levels.json.
    folder.Write(path, text);
    return folder;
}

TEST_F(LoadingManagerTest, UnusableContentStopsTheBootWithOneLineAndAFailingExitStatus)
{
    struct Case
    {
        std::string file; // replaced in the shipped content, or none
        std::string text;
        bool templates;
        std::string problem;
    };
    // The first case keeps the shipped data but has no piece templates; the others have templates
    // and one replaced data file. Each thus fails for its own reason, and two problems found
    // together are joined by a comma.
    for (const Case& c : {
             Case{"", "", false,
                  "no tray piece template (GridShape), no request piece template (RequestShape)"},
             Case{"Data/missions.json", R"({"Missions":[]})", true, "no mission template"},
             Case{"Data/levels.json", R"({"Levels":[]})", true, "no playable world"},
             Case{"Data/clients.json", R"({"Clients":[{"id":7}]})", true, "Data/clients"},
         }) {
        // A capture for each case keeps the count of stop lines below from including those of
        // earlier rounds.
        testing_support::LogCapture lines;
        testing_support::GameScene scene;
        // Filled only when a file is replaced. It is held until the end of the round because the
        // boot runs after it is made.
        std::optional<testing_support::PackedFolder> content;
        if (!c.file.empty())
            content.emplace(ContentWith("unusable", c.file, c.text));
        // Phase 3 would lead to home if the boot went on, and the exact text is kept to show later
        // that the store was left alone.
        const std::string saved = TutorialAt(3);
        scene.store.SetString("playerTutorial", saved);
        const Boot boot(scene, c.templates);
        scene.services.PublisherRecord().Start({});
        ASSERT_TRUE(scene.RunUntilLoaded([&] { return scene.scene.IsQuitRequested(); })) << c.problem;
        EXPECT_EQ(scene.scene.ExitStatus(), LoadingManager::UNUSABLE_CONTENT_EXIT_STATUS);

        // Exactly one line is expected even when several problems were found, as in the first
        // case.
        const auto stops = std::count_if(lines.Lines().begin(), lines.Lines().end(), [](const auto& line) {
            return line.text.starts_with("The game cannot start");
        });
        EXPECT_EQ(stops, 1) << c.problem;
        EXPECT_TRUE(lines.Contains("(" + c.problem + ")")) << c.problem;
        // The host keeps running frames after the quit request, so a view still scheduled to open
        // would appear within these.
        scene.Frames(120);
        EXPECT_FALSE(boot.home->IsOpened() || boot.game->IsOpened())
            << "no screen follows the loading screen";
        EXPECT_FALSE(PlayerData::IsLoaded());
        // Losing focus and quitting are moments at which progress could be saved; both are run so
        // that such a save would show up in the store.
        scene.scene.SetFocus(false);
        scene.scene.NotifyQuit();
        EXPECT_EQ(scene.store.GetString("playerTutorial"), saved) << c.problem;
        EXPECT_FALSE(scene.store.HasKey("playerInfo")) << "the player's progress is neither read nor saved";
    }
}

} // namespace
