#include "foundation/boot/LoadingManager.h"

#include "engine/assets/AssetLoader.h"
#include "engine/core/Time.h"
#include "engine/text/Localization.h"
#include "engine/ui/Image.h"
#include "foundation/boot/GameManager.h"
#include "foundation/content/JsonWriter.h"
#include "foundation/presentation/UIManager.h"
#include "play/ClientManager.h"
#include "progress/PlayerData.h"
#include "screens/LoadingView.h"
#include "support/GameScene.h"
#include "support/LogCapture.h"
#include "support/ViewScene.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <tuple>

using namespace morsel;
using testing_support::AddCanvas;
using testing_support::AddView;

namespace {

// Stands for the managers the scene places before the loading manager (the save and sound
// managers): notes what its start step finds.
class EarlierManager : public engine::Component
{
public:
    void OnStart() override { viewAtStart = UIManager::Instance()->CurrentView(); }
    std::optional<UIView*> viewAtStart;
};

// A part of the player's state that saves as soon as it has loaded, as parts granting their
// first-start content do.
class VisitsPart final : public PlayerDataPart
{
public:
    std::string_view Key() const override { return "playerInfo"; }

protected:
    void ReadDocument(JsonReader& /*document*/) override {}
    void WriteDocument(JsonWriter& document) const override { document.Write("visits", 1); }
    void SetNewPlayerState() override {}
    void OnLoaded() override { Save(); }
};

struct LoadingManagerTest : ::testing::Test
{
    testing_support::GameScene game;
    testing_support::LogCapture log;
    EarlierManager* earlier = nullptr;
    LoadingView* loading = nullptr;
    UIView* home = nullptr;
    engine::Image* bar = nullptr;

    // The boot's part of the scene. Without pictures every picture group fails at once.
    void Build(bool templates = true, bool pictures = false)
    {
        auto& loader = game.scene.System<engine::AssetLoader>();
        if (!pictures)
            loader.SetRoot(std::filesystem::temp_directory_path() / "morsel-no-pictures");
        game.scene.Load([&](engine::Scene& scene) {
            engine::Object& managers = scene.CreateObject("Managers");
            earlier = &managers.AddChild("SaveManager").AddComponent<EarlierManager>();
            managers.AddChild("GameManager").AddComponent<GameManager>();
            managers.AddChild("UIManager").AddComponent<UIManager>();
            managers.AddChild("ClientManager").AddComponent<ClientManager>();
            engine::Object& player = managers.AddChild("PlayerData");
            player.AddComponent<VisitsPart>();
            player.AddComponent<PlayerData>();
            managers.AddChild("LoadingManager").AddComponent<LoadingManager>();
            engine::Object& canvas = AddCanvas(scene);
            loading = &AddView<LoadingView>(canvas, "loading");
            bar =
                &loading->GetObject().AddChild("Loader").AddChild("FillImage").AddComponent<engine::Image>();
            home = &AddView(canvas, "home");
            AddView(canvas, "game");
            if (templates) {
                engine::Object& pieces = scene.CreateObject("Pieces");
                pieces.SetActive(false);
                loader.SetLabelObjects("GridShape", {&pieces.AddChild("Square")});
                loader.SetLabelObjects("RequestShape", {&pieces.AddChild("Pair")});
            }
        });
    }
    bool Current(const UIView* view) const { return UIManager::Instance()->CurrentView() == view; }
    bool Logged(std::string_view text) const { return log.Contains(text); }
};

TEST_F(LoadingManagerTest, TheBootShowsTheLoadingScreenWaitsForConsentThenOpensHomeASecondAfterTheAssets)
{
    Build(true, true);
    game.host.Frame();
    EXPECT_EQ(earlier->viewAtStart, std::optional<UIView*>(nullptr))
        << "managers placed before it start first";
    EXPECT_TRUE(Current(loading));
    EXPECT_EQ(engine::Localization::Current().Language(), "English");
    EXPECT_EQ(engine::Localization::Current().Get("Start"), "Start");

    game.host.Run(3);
    EXPECT_TRUE(Logged("EXECUTING : InitQuillonSDKCommandAction"));
    EXPECT_FALSE(Logged("EXECUTING : InitAssetsCommandAction")) << "no time-out on consent";
    EXPECT_TRUE(Current(loading));
    EXPECT_FLOAT_EQ(bar->FillAmount(), 1) << "the loading bar's own time is over";

    game.services.PublisherRecord().Start({.ads = true, .analytics = true});
    EXPECT_TRUE(Logged("EXECUTING : InitAssetsCommandAction"));
    game.host.Run(0.3f);
    EXPECT_FLOAT_EQ(bar->FillAmount(), 0.5f) << "one of two steps done";

    ASSERT_TRUE(game.RunUntilLoaded([&] { return Logged("Loaded assets in "); }));
    const double assetsDone = engine::Time::Now();
    game.host.Run(0.3f);
    EXPECT_FLOAT_EQ(bar->FillAmount(), 1);
    ASSERT_TRUE(
        game.RunUntil([&] { return loading->GetObject().Require<engine::CanvasGroup>().Alpha() < 1; }));
    EXPECT_NEAR(engine::Time::Now() - assetsDone, 1, 2 * engine::VirtualHost::kFrame);

    ASSERT_TRUE(game.RunUntil([&] { return home->IsOpened(); }));
    EXPECT_TRUE(PlayerData::IsLoaded());
    EXPECT_EQ(game.store.GetString("playerInfo"), R"({"visits":1})");
    EXPECT_TRUE(Current(home));
    EXPECT_FALSE(loading->IsOpened());
    EXPECT_FALSE(game.scene.IsQuitRequested());
}

TEST_F(LoadingManagerTest, TheGameSpeaksFrenchOnFrenchDevicesAndEnglishOnAllOthers)
{
    for (const auto& [device, language, start] :
         {std::tuple{"fr", "French", "Jouer"}, {"de", "English", "Start"}, {"", "English", "Start"}}) {
        testing_support::GameScene scene;
        scene.services.Device().SetLanguage(device);
        scene.scene.Load([](engine::Scene& s) {
            s.CreateObject("UIManager").AddComponent<UIManager>();
            s.CreateObject("ClientManager").AddComponent<ClientManager>();
            s.CreateObject("PlayerData").AddComponent<PlayerData>();
            s.CreateObject("LoadingManager").AddComponent<LoadingManager>();
        });
        scene.host.Frame();
        EXPECT_EQ(engine::Localization::Current().Language(), language) << device;
        EXPECT_EQ(engine::Localization::Current().Get("Start"), start) << device;
    }
}

TEST_F(LoadingManagerTest, UnusableContentStopsTheBootWithOneLineAndAFailingExitStatus)
{
    const std::string saved = R"({"visits":7})";
    game.store.SetString("playerInfo", saved);
    Build(false);
    game.services.PublisherRecord().Start({});
    ASSERT_TRUE(game.RunUntilLoaded([&] { return game.scene.IsQuitRequested(); }));
    EXPECT_EQ(game.scene.ExitStatus(), LoadingManager::UNUSABLE_CONTENT_EXIT_STATUS);

    const auto lines = std::count_if(log.Lines().begin(), log.Lines().end(), [](const auto& line) {
        return line.text.starts_with("The game cannot start");
    });
    EXPECT_EQ(lines, 1);
    EXPECT_TRUE(Logged("no tray piece template (GridShape), no request piece template (RequestShape)"));
    for (int frame = 0; frame < 120; ++frame)
        game.host.Frame();
    EXPECT_FALSE(home->IsOpened()) << "no screen follows the loading screen";
    EXPECT_TRUE(Current(loading));
    EXPECT_FALSE(PlayerData::IsLoaded());
    game.scene.SetFocus(false);
    game.scene.NotifyQuit();
    EXPECT_EQ(game.store.GetString("playerInfo"), saved) << "the player's progress is neither read nor saved";
}

} // namespace
