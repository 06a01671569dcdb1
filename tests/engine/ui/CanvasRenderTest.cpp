/*
 * Checks canvas scaling and what canvases put on the screen, mostly by reading back pixels. The
 * scaler's formula is tested alone; the other tests place objects on the fixture's canvas, render,
 * and probe points chosen to lie just inside or outside a shape. Pixel rows count upwards from the
 * bottom, as the rectangles do. A change to the scene shows in the pixels only after another
 * Render().
 */
#include "engine/text/FontLibrary.h"
#include "engine/text/TextPainter.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "support/SceneRenderFixture.h"

using namespace engine;
using testing_support::Near;

namespace {

using CanvasRenderTest = testing_support::SceneRenderFixture;

TEST(CanvasScalerTest, MatchesWidthHeightOrABlendInLogSpace)
{
    CanvasScaler scaler; // reference 1080x1920
    struct Case
    {
        glm::vec2 screen;
        float match, scale;
    };
    // At 1080 x 960 the width ratio is 1 and the height ratio 0.5. Halfway between their
    // logarithms lies the square root of 1 x 0.5, or 0.7071, where a plain average would give
    // 0.75.
    const Case cases[] = {
        {{540, 960}, 0, 0.5f},  {{540, 960}, 1, 0.5f},        {{1080, 960}, 0, 1},
        {{1080, 960}, 1, 0.5f}, {{1080, 960}, 0.5f, 0.7071f}, {{2160, 1920}, 0.5f, 1.4142f},
    };
    for (const Case& test : cases) {
        scaler.SetMatchWidthOrHeight(test.match);
        EXPECT_NEAR(scaler.ScaleFactor(test.screen), test.scale, 1e-3f)
            << test.screen.x << "x" << test.screen.y;
    }
}

TEST_F(CanvasRenderTest, TheCanvasCoversTheScreenInReferenceUnitsAndFollowsItsChanges)
{
    auto& scaler = canvas->AddComponent<CanvasScaler>();
    scaler.SetReferenceResolution({128, 128});
    // A picture anchored to the top right corner, a quarter of the reference wide.
    Object& corner = canvas->AddChild("Corner");
    // Anchors and pivot both sit at the top right corner, so the picture stays in that corner
    // whatever size the canvas takes.
    corner.Rect().SetAnchors({1, 1}, {1, 1});
    corner.Rect().SetPivot({1, 1});
    corner.Rect().SetSizeDelta({32, 32});
    corner.Rect().SetAnchoredPosition({0, 0});
    corner.AddComponent<Image>().SetColor({1, 0, 0, 1});
    Render();
    EXPECT_FLOAT_EQ(canvas->GetComponent<Canvas>()->ScaleFactor(), 0.5f);
    EXPECT_EQ(canvas->Rect().Size(), glm::vec2(128, 128));
    // At scale 0.5 the 32 units cover 16 pixels, 48 to 63 on this 64-pixel screen: 60 is inside
    // and 44 outside. With the reference at 64 the scale is 1, the picture starts at 32, and 44
    // turns red.
    EXPECT_TRUE(Near(Pixel(60, 60), {1, 0, 0, 1}));
    EXPECT_TRUE(Near(Pixel(44, 44), {0, 0, 0, 1})) << "16 pixels wide on a half-size screen";

    scaler.SetReferenceResolution({64, 64});
    EXPECT_EQ(canvas->Rect().Size(), glm::vec2(64, 64)) << "refitted at once";
    Render();
    EXPECT_TRUE(Near(Pixel(44, 44), {1, 0, 0, 1}));
    // Matching the width gives a scale of 32 / 64 = 0.5, so the canvas measures 32 / 0.5 = 64 by
    // 64 / 0.5 = 128 units.
    scene->Screen().width = 32;
    Render();
    EXPECT_EQ(canvas->Rect().Size(), glm::vec2(64, 128))
        << "follows the screen; matching the width by default";
}

TEST_F(CanvasRenderTest, DrawsInHierarchyOrderByCanvasSortOrderInFewDrawCalls)
{
    for (int i = 0; i < 20; ++i)
        Place("Square", {static_cast<float>(i), 0}, {10, 10}).AddComponent<Image>().SetColor({0, 0, 1, 1});
    Place("Top", {0, 0}, {64, 64}).AddComponent<Image>().SetColor({0, 1, 0, 1});
    Object& front = scene->CreateObject("Front");
    auto& second = front.AddComponent<Canvas>();
    Place("Red", {0, 0}, {8, 8}, &front).AddComponent<Image>().SetColor({1, 0, 0, 1});
    second.SetSortOrder(-1); // under the first canvas
    Render();
    EXPECT_TRUE(Near(Pixel(4, 4), {0, 1, 0, 1}))
        << "the last child draws over the others and the lower canvas";
    // The count takes in both canvases: the red square of the lower one shares the batch as well.
    EXPECT_EQ(renderer->DrawCalls(), 1) << "untextured images share one batch";

    second.SetSortOrder(1);
    Render();
    EXPECT_TRUE(Near(Pixel(4, 4), {1, 0, 0, 1}));
}

TEST_F(CanvasRenderTest, ARawImageScrollsItsPatternThroughItsUVRect)
{
    // Left half red, right half blue, repeating.
    auto pattern = Texture::FromPixels(2, 1, {255, 0, 0, 255, 0, 0, 255, 255},
                                       {.mipmaps = false, .repeat = true, .smooth = false});
    auto& raw = Place("Pattern", {0, 0}, {64, 64}).AddComponent<RawImage>();
    raw.SetTexture(pattern);
    Render();
    EXPECT_TRUE(Near(Pixel(8, 32), {1, 0, 0, 1}));
    // The left edge samples u = 100.5, the start of the blue half. Pixel 8 lies near 100.63, still
    // blue, and pixel 40 near 101.13, past the next whole number and red again. This works only
    // because the texture repeats, and the colours stay pure because it is not smoothed.
    raw.SetUVRect({100.5f, 0, 1, 1}); // far along, shifted by half a picture
    Render();
    EXPECT_TRUE(Near(Pixel(8, 32), {0, 0, 1, 1}));
    EXPECT_TRUE(Near(Pixel(40, 32), {1, 0, 0, 1}));
}

TEST_F(CanvasRenderTest, TheOverlayPassDrawsAfterEveryCanvas)
{
    Place("Cover", {0, 0}, {64, 64}).AddComponent<Image>().SetColor({0, 0, 1, 1});
    TextPainter painter;
    auto font = scene->System<FontLibrary>().Default();
    ASSERT_TRUE(font);
    TextStyle style;
    style.fontSize = 2.0f * height / 75 * 4;
    // The callback holds painter, font and style by reference, so they must outlive the
    // subscription. Declared last, it is destroyed first.
    const auto subscription = scene->System<CanvasSystem>().OnOverlay.Subscribe([&](DrawContext& context) {
        painter.Draw(context, *font, "88.8 ms", {0, 0, 64, 64}, style, {1, 1, 1, 1});
    });
    Render();
    // The blue cover has no red in it, so the red channel alone tells the label from the
    // background. The low pixel checked below shows that the rest stays uncovered.
    int white = 0;
    for (int x = 0; x < 64; ++x)
        for (int y = 44; y < 64; ++y)
            white += Pixel(x, y).r > 0.6f ? 1 : 0;
    EXPECT_GT(white, 20) << "the label sits at the top left, over the canvas";
    EXPECT_TRUE(Near(Pixel(32, 8), {0, 0, 1, 1}));
}

} // namespace
