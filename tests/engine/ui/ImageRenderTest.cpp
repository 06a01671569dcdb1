/*
 * Places images in a scene, renders it and compares single pixels with the colours expected there.
 * AddImage makes the image and sets its type; a test then sets sprite, fill or tint before Render,
 * because Pixel reads what the last Render drew. Rows count from the bottom, so a larger y is
 * higher up. Tests that loop over cases destroy their image at the end of a pass, so that one case
 * is not drawn together with another.
 */
#include "engine/ui/Image.h"
#include "support/SceneRenderFixture.h"

using namespace engine;
using testing_support::Near;

namespace {

constexpr glm::vec4 kRed{1, 0, 0, 1};
constexpr glm::vec4 kWhite{1, 1, 1, 1};
// Also what a pixel reads where nothing was drawn.
constexpr glm::vec4 kBlack{0, 0, 0, 1};

struct ImageRenderTest : testing_support::SceneRenderFixture
{
    // The lower left corner and the extent, in target pixels: {2, 2} with {40, 20} covers x 2 to
    // 41 and y 2 to 21. No sprite is set here, and an image without one draws as a plain rectangle
    // in its colour.
    Image& AddImage(glm::vec2 min, glm::vec2 size, ImageType type = ImageType::Simple)
    {
        Image& image = Place("Image", min, size).AddComponent<Image>();
        image.SetType(type);
        return image;
    }
};

TEST_F(ImageRenderTest, ASlicedImageKeepsItsCornersAtAnySize)
{
    // An 8-pixel picture with a 2-pixel red frame: drawn sliced, the frame stays two
    // pixels wide however large the image, and the middle stretches.
    const auto framed = FramedSprite(8, 2, {255, 0, 0, 255}, {255, 255, 255, 255});
    for (glm::vec2 size : {glm::vec2(8, 8), glm::vec2(40, 20), glm::vec2(60, 60)}) {
        SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
        Image& image = AddImage({2, 2}, size, ImageType::Sliced);
        image.SetSprite(framed);
        Render();
        // The last pixel inside the image: for 40x20 it is (2 + 40 - 1, 2 + 20 - 1) = (41, 21).
        // The right frame is then columns 40 and 41, and column 39 already belongs to the middle.
        const glm::ivec2 max = glm::ivec2(glm::vec2(2) + size) - 1;
        EXPECT_TRUE(Near(Pixel(2, 2), kRed));
        EXPECT_TRUE(Near(Pixel(3, max.y), kRed));
        EXPECT_TRUE(Near(Pixel(max.x, max.y - 1), kRed));
        EXPECT_TRUE(Near(Pixel(4, 4), kWhite)) << "the frame is two pixels, not stretched";
        EXPECT_TRUE(Near(Pixel(max.x - 2, max.y - 2), kWhite));
        EXPECT_TRUE(Near(Pixel(2 + static_cast<int>(size.x) / 2, 2), kRed)) << "the edge runs along";
        scene->DestroyImmediate(image.GetObject());
    }
}

TEST_F(ImageRenderTest, ATiledImageRepeatsThePictureAtItsOwnSizeAndCropsTheLastTile)
{
    Image& image = AddImage({0, 0}, {36, 16}, ImageType::Tiled);
    image.SetSprite(FramedSprite(8, 2, {255, 0, 0, 255}, {255, 255, 255, 255}));
    Render();
    // Tiles start at multiples of 8, with their frame at offsets 0, 1, 6 and 7. Column 25 is
    // offset 1 of the fourth tile, so red. The fifth tile has room for columns 32 to 35 only: its
    // left frame and half its middle, with no right frame.
    for (int x : {0, 8, 25, 32, 33})
        EXPECT_TRUE(Near(Pixel(x, 4), kRed)) << "a tile's frame at " << x;
    for (int x : {4, 12, 28, 34, 35})
        EXPECT_TRUE(Near(Pixel(x, 4), kWhite)) << "a tile's middle at " << x;
    // Row 9 is offset 1 in the second row of tiles, so it is frame even at x = 4, where row 4
    // showed the middle.
    EXPECT_TRUE(Near(Pixel(4, 9), kRed)) << "the second row of tiles";
    EXPECT_TRUE(Near(Pixel(37, 4), kBlack)) << "nothing past the rectangle";
}

TEST_F(ImageRenderTest, FilledImagesAtOneHalf)
{
    struct Case
    {
        FillMethod method;
        int origin;
        // One pixel inside the half that is kept and one inside the half that is cut, both 16
        // pixels from the centre line, so blending along the cut cannot affect them.
        glm::ivec2 shown, hidden;
    };
    // The image covers the whole target: 64x64 pixels.
    const Case cases[] = {
        {FillMethod::Horizontal, 0, {16, 32}, {48, 32}}, {FillMethod::Horizontal, 1, {48, 32}, {16, 32}},
        {FillMethod::Vertical, 0, {32, 16}, {32, 48}},   {FillMethod::Vertical, 1, {32, 48}, {32, 16}},
        {FillMethod::Radial360, 0, {16, 32}, {48, 32}}, // clockwise from the bottom: the left half
        {FillMethod::Radial360, 2, {48, 32}, {16, 32}}, // clockwise from the top: the right half
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::Message()
                     << "method " << static_cast<int>(test.method) << " origin " << test.origin);
        Image& image = AddImage({0, 0}, {64, 64}, ImageType::Filled);
        image.SetFillMethod(test.method);
        image.SetFillOrigin(test.origin);
        image.SetFillAmount(0.5f);
        Render();
        EXPECT_TRUE(Near(Pixel(test.shown.x, test.shown.y), kWhite));
        EXPECT_TRUE(Near(Pixel(test.hidden.x, test.hidden.y), kBlack));
        scene->DestroyImmediate(image.GetObject());
    }
}

TEST_F(ImageRenderTest, AFilledImageWithBordersIsCutFromItsSlicedForm)
{
    // A gauge: its rounded (here red) left end keeps its width while the fill shrinks.
    Image& image = AddImage({0, 16}, {64, 32}, ImageType::Filled);
    // A quarter of 64 leaves columns 0 to 15. Were the 8-pixel picture simply stretched, its
    // 2-pixel border would become 16 wide and column 8 would be red; white there shows that the
    // slices were laid out before the cut.
    image.SetSprite(FramedSprite(8, 2, {255, 0, 0, 255}, {255, 255, 255, 255}));
    image.SetFillAmount(0.25f);
    Render();
    EXPECT_TRUE(Near(Pixel(1, 32), kRed));
    EXPECT_TRUE(Near(Pixel(8, 32), kWhite));
    EXPECT_TRUE(Near(Pixel(20, 32), kBlack));
}

TEST_F(ImageRenderTest, PreserveAspectTintAndGreyscale)
{
    Image& wide = AddImage({0, 0}, {64, 32});
    // With a frame of width 0 the picture is all white, so the tint alone decides the colour. Kept
    // square in 64x32 it becomes 32x32 and centred, covering columns 16 to 47; column 8 stays
    // empty.
    auto square = FramedSprite(4, 0, {0, 0, 0, 0}, {255, 255, 255, 255});
    wide.SetSprite(square);
    wide.SetPreserveAspect(true);
    wide.SetColor({0, 0, 1, 1});
    Image& grey = AddImage({0, 40}, {64, 24});
    grey.SetColor({1, 0, 0, 1});
    grey.SetGreyscale(true);
    Render();
    EXPECT_TRUE(Near(Pixel(32, 16), {0, 0, 1, 1}));
    EXPECT_TRUE(Near(Pixel(8, 16), kBlack)) << "a square picture in a wide rectangle leaves the sides";
    const glm::vec4 tinted = Pixel(32, 50);
    // 0.299 is the usual luma weight of red, so pure red turns into that grey in every channel.
    EXPECT_NEAR(tinted.r, 0.299f, 0.02f);
    EXPECT_NEAR(tinted.g, tinted.r, 0.01f);
}

TEST_F(ImageRenderTest, TheShineSweepsAcrossThenRests)
{
    Image& image = AddImage({0, 0}, {64, 64});
    // No green in the base colour: green at a pixel can come only from the shine.
    image.SetColor({0.5f, 0, 0, 1});
    image.SetShineTiming(1, 1);
    image.SetShine(true); // starts now, on real time
    Render(0.5f);         // the band crosses the middle half way through
    EXPECT_GT(Pixel(32, 32).g, 0.3f) << "lit";
    EXPECT_TRUE(Near(Pixel(2, 2), {0.5f, 0, 0, 1})) << "away from the band";
    // The renders add up: 0.5 + 0.7 = 1.2 seconds, past the one-second sweep and inside the
    // one-second rest. Adding 0.8 ends the two-second cycle at 2.0, and 0.5 more is the middle of
    // the next sweep.
    Render(0.7f);
    EXPECT_TRUE(Near(Pixel(32, 32), {0.5f, 0, 0, 1})) << "resting";
    Render(0.8f);
    Render(0.5f); // half way through the second sweep
    EXPECT_GT(Pixel(32, 32).g, 0.3f);
}

} // namespace
