/*
 * Builds interface widgets from their descriptions on a bare canvas, without the game scene, and
 * checks them in two ways. One test looks up child objects by path, which needs no frame; the
 * other draws a frame to a picture file, reads it back and samples pixels. Because views find
 * their parts by these paths, renaming a part inside a widget breaks them even when it still looks
 * right.
 */
#include "engine/assets/PackedResources.h"
#include "engine/core/Scene.h"
#include "engine/platform/VirtualHost.h"
#include "engine/render/PngFile.h"
#include "engine/text/Localization.h"
#include "engine/ui/Label.h"
#include "scene/Stage.h"
#include "scene/kit/Widgets.h"

#include <filesystem>
#include <gtest/gtest.h>

using namespace morsel;
using namespace morsel::kit;

namespace {

// The members depend on their order: the host is built on the scene, so the scene is declared
// first and is destroyed after it.
struct KitTest : ::testing::Test
{
    engine::PackedResources resources{MORSEL_TEST_ASSETS};
    engine::Scene scene;
    engine::VirtualHost host{scene,
                             {.width = 540, .height = 960, .dpiScale = 1, .safeArea = {0, 0, 540, 960}}};
    engine::Object* canvas = nullptr;

    void SetUp() override
    {
        // A fatal failure here keeps the test body from running, so the tests can use the canvas
        // without checking it.
        ASSERT_TRUE(PrepareStage(scene, MORSEL_TEST_ASSETS));
        // The language is fixed so that a text key has a known result: Home.Play has to read
        // "Play" in the last check.
        auto& texts = scene.System<engine::Localization>();
        texts.LoadSheet(std::string(MORSEL_TEST_ASSETS) + "/Texts/Interface.csv");
        texts.SetLanguage("English");
        canvas = &BuildCanvas(scene);
    }

    glm::vec4 PixelAt(const engine::PixelImage& image, glm::vec2 screen) const
    {
        // Screen points count upwards from the bottom while image rows count down from the top. In
        // a picture 960 high, y = 915 becomes row 960 - 1 - 915 = 44. The point must lie inside
        // the image.
        const int x = static_cast<int>(screen.x), y = image.height - 1 - static_cast<int>(screen.y);
        // Four bytes per pixel, row after row; the division below brings them to the range 0 to 1.
        const auto* p = &image.rgba[(static_cast<std::size_t>(y) * image.width + x) * 4];
        return glm::vec4(p[0], p[1], p[2], p[3]) / 255.0f;
    }
};

TEST_F(KitTest, APopupHasTheNamedPartsThatViewsLookFor)
{
    engine::Object& popup =
        Build(*canvas, Popup({.name = "Settings",
                              .title = "Settings.Title",
                              .content = {Button({.name = "Play", .key = "Home.Play"})}}));
    for (const char* path :
         {"Background", "Panel", "Panel/Title/Text", "Panel/Close", "Panel/Content/Play/Text"})
        EXPECT_NE(popup.Find(path), nullptr) << path;
}

TEST_F(KitTest, WidgetsDrawInTheThemeAndTextsFollowTheLanguage)
{
    engine::Object& screen = Build(
        *canvas,
        Group(
            {.name = "Screen",
             .children = {
                 Picture({.name = "Back", .sprite = "UI/wood", .fit = Fit::Tiled}),
                 Counter({.name = "Coins",
                          .place = At(Anchor::TopLeft, {40, -40}, {330, 110}),
                          .icon = "Icons/coin",
                          .text = "1250"}),
                 Button({.name = "Play",
                         .place = At(Anchor::Center, {0, 200}, {560, 170}),
                         .style = ButtonStyle::Green,
                         .key = "Home.Play",
                         .icon = "Icons/play"}),
                 Gauge({.name = "Level", .place = At(Anchor::Center, {0, -100}, {600, 70}), .amount = 0.5f}),
                 Badge({.name = "Countdown",
                        .place = At(Anchor::Center, {200, -300}, {110, 110}),
                        .text = "3"}),
                 Text({.name = "Rich",
                       .place = At(Anchor::Bottom, {0, 200}, {900, 200}),
                       .text = "<b>Bold</b> and <wave>waves</wave>, 50 <sprite=0>"}),
             }}));
    // Built after the screen so that it lies over it; the samples below need both the shaded
    // screen and the panel.
    Build(*canvas, Popup({.name = "Settings",
                          .size = {900, 700},
                          .title = "Settings.Title",
                          .content = {Button({.name = "Play",
                                              .place = At(Anchor::Bottom, {0, 40}, {500, 160}),
                                              .style = ButtonStyle::Blue,
                                              .key = "Home.Play"})}}));
    host.Frame();
    const std::string path = (std::filesystem::temp_directory_path() / "morsel-kit.png").string();
    ASSERT_TRUE(host.Picture(path));
    // An unreadable file becomes an empty image, whose width of 0 stops the test before a pixel is
    // read.
    const engine::PixelImage image = engine::ReadPng(path).value_or(engine::PixelImage{});
    ASSERT_EQ(image.width, 540);

    // The window is half the size of the canvas, so the counter, 40 to 150 units below the top
    // edge, covers about 20 to 75 pixels. This point is 45 below the top, inside it.
    const glm::vec3 coins = PixelAt(image, {120, 960 - 45});
    EXPECT_GT(coins.r, 0.3f) << "the counter shows through the shade";
    const glm::vec3 panel = PixelAt(image, {270, 560});
    // The three channels add up to 3 at most, so 2.6 admits nothing but a very light colour.
    EXPECT_GT(panel.r + panel.g + panel.b, 2.6f) << "the popup's cream panel is in the middle";
    EXPECT_EQ(screen.Get<engine::Label>("Play/Text").Text(), "Play");
}

} // namespace
