/*
 * Draws small scenes off screen and reads single pixels back to check blending, batching, masks,
 * shading variants and post-processing. The fixture supplies the renderer and the frame: a test
 * calls BeginFrame, draws, calls EndFrame and only then looks at Pixel or DrawCalls. Probe points
 * lie well inside the regions they test, so the rounding of edges does not matter.
 */
#include "engine/render/Texture.h"
#include "support/OffscreenFixture.h"

#include <array>

using namespace engine;
using testing_support::Near;

namespace {

// Corners run around the square from min, with texture coordinates that stretch the whole texture
// over it. The mask indices 0, 1, 2 and 2, 3, 0 depend on this order to cover it with two
// triangles.
std::array<DrawVertex, 4> Square(glm::vec2 min, glm::vec2 max, glm::vec4 color = {1, 1, 1, 1})
{
    return {{{{min.x, min.y}, {0, 0}, color},
             {{min.x, max.y}, {0, 1}, color},
             {{max.x, max.y}, {1, 1}, color},
             {{max.x, min.y}, {1, 0}, color}}};
}

struct GlRendererTest : testing_support::OffscreenFixture
{
    void Draw(glm::vec2 min, glm::vec2 max, glm::vec4 color, const Texture* texture = nullptr,
              Shading shading = Shading::Plain)
    {
        renderer->Quad(texture, shading, Square(min, max, color));
    }
    void Mask(glm::vec2 min, glm::vec2 max, bool inverted)
    {
        static constexpr std::uint16_t kIndices[6] = {0, 1, 2, 2, 3, 0};
        const auto corners = Square(min, max);
        // Without a texture the whole square counts as the mask's shape.
        renderer->BeginMask(nullptr, corners, kIndices, inverted);
    }
};

TEST_F(GlRendererTest, BlendsStraightColoursAsPremultipliedAndBatchesByTexture)
{
    const auto red = Texture::FromPixels(1, 1, {255, 0, 0, 255});
    BeginFrame({0, 0, 1, 1});
    Draw({0, 0}, {32, 64}, {1, 1, 1, 0.5f});
    Draw({32, 0}, {64, 64}, {0, 1, 0, 1});
    Draw({0, 48}, {64, 64}, {1, 1, 1, 1}, red.get());
    EndFrame();

    // Half of white plus half of blue gives 0.5 in red and green, and 0.5 + 0.5 = 1 in blue.
    EXPECT_TRUE(Near(Pixel(10, 10), {0.5f, 0.5f, 1, 1})) << "half white over blue";
    EXPECT_TRUE(Near(Pixel(50, 10), {0, 1, 0, 1}));
    EXPECT_TRUE(Near(Pixel(10, 60), {1, 0, 0, 1}));
    EXPECT_EQ(renderer->DrawCalls(), 2) << "two untextured quads share a batch";
}

TEST_F(GlRendererTest, NestedMasksAndAnInverseMaskClipWhatTheyHold)
{
    BeginFrame();
    Mask({8, 8}, {56, 56}, false);
    Mask({24, 24}, {40, 40}, true); // a hole in the middle of the outer mask
    Draw({0, 0}, {64, 64}, {1, 1, 1, 1});
    // Masks end in the reverse order of their beginning, so this one removes the hole and leaves
    // the outer mask in force.
    renderer->EndMask();
    Draw({0, 0}, {64, 20}, {1, 0, 0, 1}); // inside the outer mask only
    renderer->EndMask();
    Draw({0, 60}, {64, 64}, {0, 0, 1, 1}); // no mask at all
    EndFrame();

    EXPECT_TRUE(Near(Pixel(2, 30), {0, 0, 0, 1})) << "outside the outer mask";
    EXPECT_TRUE(Near(Pixel(12, 30), {1, 1, 1, 1})) << "inside the outer mask, outside the hole";
    EXPECT_TRUE(Near(Pixel(32, 32), {0, 0, 0, 1})) << "in the hole";
    EXPECT_TRUE(Near(Pixel(32, 12), {1, 0, 0, 1}));
    EXPECT_TRUE(Near(Pixel(32, 4), {0, 0, 0, 1})) << "red clipped by the outer mask";
    EXPECT_TRUE(Near(Pixel(2, 62), {0, 0, 1, 1})) << "the stencil is back to none";
}

TEST_F(GlRendererTest, AMaskFollowsItsTextureAlpha)
{
    // Left half opaque, right half clear: only the left half of the square masks.
    const auto halves = Texture::FromPixels(2, 1, {255, 255, 255, 255, 255, 255, 255, 0},
                                            {.mipmaps = false, .smooth = false});
    static constexpr std::uint16_t kIndices[6] = {0, 1, 2, 2, 3, 0};
    BeginFrame();
    renderer->BeginMask(halves.get(), Square({0, 0}, {64, 64}), kIndices, false);
    Draw({0, 0}, {64, 64}, {1, 1, 1, 1});
    renderer->EndMask();
    EndFrame();
    EXPECT_TRUE(Near(Pixel(16, 32), {1, 1, 1, 1}));
    EXPECT_TRUE(Near(Pixel(48, 32), {0, 0, 0, 1}));
}

TEST_F(GlRendererTest, ShadingVariants)
{
    const auto orange = Texture::FromPixels(1, 1, {255, 128, 0, 255});
    BeginFrame();
    Draw({0, 0}, {32, 32}, {1, 1, 1, 1}, orange.get(), Shading::Greyscale);
    // The shine band sits at the vertices' sweep position 0.5 everywhere: full light.
    auto shine = Square({32, 0}, {64, 32}, {0.5f, 0, 0, 1});
    // All four vertices get the same values, so nothing varies across the square and one probe is
    // enough.
    for (auto& vertex : shine)
        vertex.params = {0.5f, 0.2f, 0.5f, 0};
    renderer->Quad(nullptr, Shading::Shine, shine);
    EndFrame();

    const glm::vec4 grey = Pixel(16, 16);
    EXPECT_NEAR(grey.r, grey.g, 0.01f);
    EXPECT_NEAR(grey.g, grey.b, 0.01f);
    // Luma weights for red and green: 0.299 + 0.587 * 0.5 is about 0.593, and blue adds nothing as
    // it is 0.
    EXPECT_NEAR(grey.r, 0.299f + 0.587f * 0.5f, 0.02f);
    // The shine lifts green and blue from 0 to 0.6 while red goes from 0.5 to full.
    EXPECT_TRUE(Near(Pixel(48, 16), {1, 0.6f, 0.6f, 1}));
}

TEST_F(GlRendererTest, PostProcessingWarmsTheMiddleAndDarkensTheCorners)
{
    renderer->SetPostProcessing(true);
    // An even grey with nothing drawn on it, so any tint or falloff must come from the finishing
    // pass.
    BeginFrame({0.5f, 0.5f, 0.5f, 1});
    EndFrame();
    const glm::vec4 middle = Pixel(32, 32);
    const glm::vec4 corner = Pixel(0, 0);
    EXPECT_GT(middle.r, middle.b) << "warm";
    EXPECT_LT(corner.r, middle.r * 0.9f) << "vignette";
    EXPECT_EQ(renderer->DrawCalls(), 1) << "the finishing pass alone";
}

} // namespace

TEST_F(GlRendererTest, HasTheDriverBuildMipmapMakingForBothWrapsBeforeItsFirstFrame)
{
    // No frame has begun here, so the fixture's set-up alone must have brought the count to 2.
    EXPECT_EQ(renderer->PrimedMipmaps(), 2);
}
