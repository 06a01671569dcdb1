/*
 * Runs the asset loading step against a game scene and checks what it counts, hands over, logs and
 * reports as unusable. Templates registers piece objects under a label, Execute starts the loads,
 * and frames are then run until the completion callback has fired. Groups that fail are counted as
 * finished too, so the step completes in each case; whether the content can be played is told
 * separately through the ContentReport.
 */
#include "foundation/boot/InitAssetsCommandAction.h"

#include "engine/assets/AssetLoader.h"
#include "play/Shape.h"
#include "play/ShapeManager.h"
#include "support/GameScene.h"
#include "support/LogCapture.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

using namespace morsel;
using Kind = InitAssetsCommandAction::PieceTemplates;

namespace {

// The step is built from content, so content has to be declared ahead of it; completions likewise
// precedes the subscription that increments it.
struct InitAssetsCommandActionTest : ::testing::Test
{
    testing_support::GameScene game;
    ContentReport content;
    InitAssetsCommandAction step{content};
    int completions = 0;
    engine::Subscription completed =
        step.OnActionComplete().Subscribe([this](const auto&) { ++completions; });
    testing_support::LogCapture log;

    ShapeManager& shapes = game.scene.CreateObject("Shapes").AddComponent<ShapeManager>();
    engine::Object& pieces = game.scene.CreateObject("Pieces");

    engine::AssetLoader& Loader() { return game.scene.System<engine::AssetLoader>(); }
    // Piece templates as the scene gives them to the loader: inactive pieces, and one object that
    // is not a piece.
    void Templates(const std::string& label, int count)
    {
        // Deactivating the parent keeps the pieces added below it inactive in the scene without
        // touching each one.
        pieces.SetActive(false);
        std::vector<engine::Weak<engine::Object>> objects;
        for (int i = 0; i < count; ++i) {
            engine::Object& piece = pieces.AddChild(label + std::to_string(i));
            piece.AddComponent<Shape>();
            objects.emplace_back(piece);
        }
        // A label given 3 pieces thus holds 4 objects, and a count of 3 shows that the one without
        // a Shape was left out.
        objects.emplace_back(pieces.AddChild("NotAPiece"));
        Loader().SetLabelObjects(label, objects);
    }
    // Gives the index of the first line that starts with the text, or the number of lines if there
    // is none. A missing line therefore compares as later than any present one, so an order check
    // needs a second check that the later line exists.
    std::size_t LineOf(std::string_view text) const
    {
        for (std::size_t i = 0; i < log.Lines().size(); ++i)
            if (log.Lines()[i].text.starts_with(text))
                return i;
        return log.Lines().size();
    }
};

TEST_F(InitAssetsCommandActionTest, EveryGroupCountsOnceFinishedAndThePicturesStayLoaded)
{
    Templates("GridShape", 3);
    Templates("RequestShape", 2); // no hard-mode templates: that group fails to load
    step.Execute();
    EXPECT_EQ(completions, 0) << "loads complete during later frames";
    ASSERT_TRUE(game.RunUntilLoaded([&] { return completions > 0; }));

    // Completion must come once for the whole step, not once for each group.
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(step.TemplateCount(Kind::GRID), 3);
    EXPECT_EQ(step.TemplateCount(Kind::REQUEST), 2);
    EXPECT_EQ(step.TemplateCount(Kind::REQUEST_HARD), 0);
    EXPECT_EQ(shapes.GridShapes().size(), 3u) << "the pieces go to the shape manager";
    EXPECT_EQ(shapes.RequestShapes().size(), 2u);
    // The grid templates were registered first, so child 0 of the shared parent is GridShape0.
    EXPECT_EQ(shapes.GridShapes().front().Get(), pieces.Child(0).GetComponent<Shape>()) << "in their order";
    EXPECT_TRUE(content.IsUsable());
    EXPECT_TRUE(log.Contains("The asset group RequestShapeHard did not load completely"));
    EXPECT_LT(LineOf("NOTIFY COMPLETE"), LineOf("Loaded assets in "));
    // Rules out the not-found value, with which the comparison above would pass even if the line
    // were absent.
    EXPECT_LT(LineOf("Loaded assets in "), log.Lines().size());

    const std::size_t loaded = Loader().LoadedSpriteCount();
    EXPECT_GT(loaded, 100u) << "every picture group, from the folder of its kind of address";
    // Running on after completion would show a drop in the count if the step released its pictures
    // once it was done.
    game.host.Run(0.5f);
    EXPECT_EQ(Loader().LoadedSpriteCount(), loaded) << "the loads are kept";
}

TEST_F(InitAssetsCommandActionTest, APictureThatFailsIsLoggedByItsAddressAndStillCounts)
{
    const auto root = std::filesystem::path(::testing::TempDir()) / "morsel-broken-picture";
    // Clears what an interrupted run may have left, since copy_file fails when its target already
    // exists.
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "Clients");
    std::filesystem::copy_file(std::filesystem::path(MORSEL_TEST_ASSETS) / "Clients" / "01_01_hen.png",
                               root / "Clients" / "01_01_hen.png");
    // The file exists under a picture's name but cannot be decoded, so the failure comes from its
    // content and not from a missing path.
    std::ofstream(root / "Clients" / "02_01_mouse.png") << "not a picture";
    Loader().SetRoot(root);
    // One template for each required label keeps the content usable, so the broken picture is the
    // only fault in those groups.
    Templates("GridShape", 1);
    Templates("RequestShape", 1);

    step.Execute();
    ASSERT_TRUE(game.RunUntilLoaded([&] { return completions > 0; }));
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(log.Contains("cannot load the picture Clients/02_01_mouse.png"));
    EXPECT_FALSE(log.Contains("cannot load the picture Clients/01_01_hen.png"));
    // One good and one broken picture in the same folder: a single failure must not discard its
    // neighbour.
    EXPECT_EQ(Loader().LoadedSpriteCount(), 1u) << "the group keeps what did load";
    EXPECT_TRUE(content.IsUsable());
    std::filesystem::remove_all(root);
}

TEST_F(InitAssetsCommandActionTest, ContentWithoutTrayOrRequestTemplatesIsUnusable)
{
    // Hard-mode templates do not make up for the ordinary ones, so both required kinds are
    // reported, tray first.
    Templates("RequestShapeHard", 1);
    Loader().SetRoot(std::filesystem::temp_directory_path() / "morsel-no-pictures"); // fails fast
    step.Execute();
    ASSERT_TRUE(game.RunUntilLoaded([&] { return completions > 0; }));
    EXPECT_EQ(content.Problems(), (std::vector<std::string>{"no tray piece template (GridShape)",
                                                            "no request piece template (RequestShape)"}));
}

} // namespace
