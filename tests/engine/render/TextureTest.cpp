/*
 * Checks textures and sprite atlases from their stored bytes to the pixels they draw. Pictures are
 * made in code, packed by SpriteAtlas::Pack into pages, and drawn through the sprites' texture
 * coordinates into the fixture's frame. Some pages get their pixels up front, while others know
 * only sizes and file paths and read the files when drawn. Tests that call TearDown and SetUp
 * themselves replace the graphics context midway, to show that textures and pages come back in the
 * next one.
 */
#include "engine/render/Texture.h"

#include "engine/render/SpriteAtlas.h"
#include "support/LogCapture.h"
#include "support/OffscreenFixture.h"

#include <array>
#include <filesystem>

using namespace engine;
using testing_support::Near;

namespace {

using TextureTest = testing_support::OffscreenFixture;

// Fills the image row by row with four bytes a pixel, so rgba ends up holding width * height * 4
// bytes.
PixelImage Solid(int width, int height, glm::u8vec4 color)
{
    PixelImage image{width, height, {}};
    for (int i = 0; i < width * height; ++i)
        image.rgba.insert(image.rgba.end(), {color.r, color.g, color.b, color.a});
    return image;
}

// Stretches the sprite over the rectangle from min to max, whatever its own size. The vertices
// carry white so that the picture's colours come through unchanged.
void DrawSprite(DrawContext& context, const Sprite& sprite, glm::vec2 min, glm::vec2 max)
{
    const Rect uv = sprite.UV();
    const glm::vec4 white{1, 1, 1, 1};
    const DrawVertex quad[4] = {{min, uv.Min(), white},
                                {{min.x, max.y}, {uv.x, uv.y + uv.height}, white},
                                {max, uv.Max(), white},
                                {{max.x, min.y}, {uv.x + uv.width, uv.y}, white}};
    context.Quad(sprite.texture.get(), Shading::Plain, quad);
}

TEST_F(TextureTest, KeepsPixelsPremultipliedAndRoundTripsThroughPng)
{
    const auto texture = Texture::FromPixels(2, 1, {255, 0, 0, 128, 10, 20, 30, 255});
    // Colour is multiplied by alpha on the way in: 255 * 128 / 255 = 128 for the half-clear red,
    // while the opaque pixel keeps its values.
    EXPECT_EQ(texture->Pixels(), (std::vector<std::uint8_t>{128, 0, 0, 128, 10, 20, 30, 255}));
    {
        // The capture lives only in this block, so it sees the missing file's message and nothing
        // from the rest of the test.
        testing_support::LogCapture log;
        EXPECT_EQ(Texture::FromPngFile("/nonexistent.png"), nullptr);
        EXPECT_TRUE(log.Contains("/nonexistent.png"));
    }

    // Blue background with orange on the left half: an image that was mirrored or lost its channel
    // order in the file would show at the two probes below.
    BeginFrame({0, 0, 1, 1});
    const std::array<DrawVertex, 4> left = {{{{0, 0}, {0, 0}, {1, 1, 1, 1}},
                                             {{0, 64}, {0, 1}, {1, 1, 1, 1}},
                                             {{32, 64}, {1, 1}, {1, 1, 1, 1}},
                                             {{32, 0}, {1, 0}, {1, 1, 1, 1}}}};
    const auto orange = Texture::FromPixels(1, 1, {255, 128, 0, 255});
    renderer->Quad(orange.get(), Shading::Plain, left);
    EndFrame();
    const std::string path = (std::filesystem::temp_directory_path() / "texture_round_trip.png").string();
    ASSERT_TRUE(target->SavePng(path));
    const auto loaded = Texture::FromPngFile(path);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->Width(), width);
    const auto pixel = [&](int x, int y) {
        // Rows are stored one after another without gaps, so pixel (40, 8) starts at byte (8 *
        // width + 40) * 4. Both probed pixels are opaque, which makes their premultiplied values
        // equal to the plain ones.
        const auto* p = &loaded->Pixels()[(static_cast<std::size_t>(y) * width + x) * 4];
        return glm::ivec4(p[0], p[1], p[2], p[3]);
    };
    EXPECT_EQ(pixel(8, 8), glm::ivec4(255, 128, 0, 255));
    EXPECT_EQ(pixel(40, 8), glm::ivec4(0, 0, 255, 255));
    std::filesystem::remove(path);
}

TEST_F(TextureTest, ATextureOutlivesItsContextAndUploadsAgainInTheNext)
{
    const auto green = Texture::FromPixels(1, 1, {0, 255, 0, 255});
    const std::array<DrawVertex, 4> all = {{{{0, 0}, {0, 0}, {1, 1, 1, 1}},
                                            {{0, 64}, {0, 1}, {1, 1, 1, 1}},
                                            {{64, 64}, {1, 1}, {1, 1, 1, 1}},
                                            {{64, 0}, {1, 0}, {1, 1, 1, 1}}}};
    for (int round = 0; round < 2; ++round) {
        if (round == 1) {
            // Ends the fixture's context and starts another while the texture lives on. The test
            // framework's own TearDown later closes the second one, so the calls stay paired.
            TearDown();
            SetUp();
        }
        BeginFrame();
        renderer->Quad(green.get(), Shading::Plain, all);
        EndFrame();
        EXPECT_TRUE(Near(Pixel(32, 32), {0, 1, 0, 1})) << "round " << round;
    }
}

// Forty pictures, 10 to 16 wide and 12 to 16 high, in four colours by turns. The sizes repeat at
// different rates, 7 and 5, so that packing meets many shapes. Their padded boxes, with 2 pixels
// on every side, add up to 12160 pixels, which the page limits in the tests build on.
std::vector<AtlasEntry> SmallPictures(const glm::u8vec4 (&colors)[4])
{
    std::vector<AtlasEntry> entries;
    entries.reserve(40);
    for (int i = 0; i < 40; ++i)
        entries.push_back(
            {"sprite" + std::to_string(i), Solid(10 + i % 7, 12 + i % 5, colors[i % 4]), {1, 2, 3, 4}});
    return entries;
}

TEST_F(TextureTest, AnAtlasPacksAGroupIntoOnePageThatDrawsInOneCall)
{
    const glm::u8vec4 colors[] = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {255, 255, 0, 255}};
    const SpriteAtlas atlas =
        SpriteAtlas::Pack(SmallPictures(colors), {.pageSize = 128, .padding = 2, .texture = {}});
    // A 128 by 128 page has 16384 pixels, enough for the 12160 that the padded pictures need if
    // they are packed tightly.
    ASSERT_EQ(atlas.Pages().size(), 1u);
    ASSERT_EQ(atlas.Sprites().size(), 40u);
    const auto third = atlas.Find("sprite2");
    ASSERT_TRUE(third);
    // For picture 2 the size is 10 + 2 by 12 + 2.
    EXPECT_EQ(third->Size(), glm::vec2(12, 14));
    EXPECT_EQ(third->border, glm::vec4(1, 2, 3, 4));
    EXPECT_EQ(atlas.Find("missing"), nullptr);

    BeginFrame();
    // Each of the four sprites fills a column 16 wide, so the probes at x = 8, 24, 40 and 56 hit
    // the middle of one colour each.
    for (int i = 0; i < 4; ++i)
        DrawSprite(*renderer, *atlas.Find("sprite" + std::to_string(i)), {i * 16.0f, 0},
                   {i * 16.0f + 16, 64});
    EndFrame();
    EXPECT_EQ(renderer->DrawCalls(), 1);
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(Near(Pixel(i * 16 + 8, 32), glm::vec4(colors[i]) / 255.0f)) << "sprite " << i;
}

TEST(SpriteAtlasTest, OverflowsIntoMorePagesWithoutOverlapAndFitsAPictureLargerThanAPage)
{
    const glm::u8vec4 colors[] = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {255, 255, 0, 255}};
    const SpriteAtlas atlas =
        SpriteAtlas::Pack(SmallPictures(colors), {.pageSize = 64, .padding = 2, .texture = {}});
    // A page of 64 by 64 holds 4096 pixels, so 12160 cannot fit into fewer than three. The upper
    // limit leaves some room for waste but catches a packer that fills its pages badly.
    EXPECT_GE(atlas.Pages().size(), 3u);
    EXPECT_LE(atlas.Pages().size(), 5u);
    const auto& sprites = atlas.Sprites();
    for (std::size_t a = 0; a < sprites.size(); ++a) {
        const Rect& region = sprites[a]->region;
        EXPECT_GE(region.x, 2);
        EXPECT_LE(region.x + region.width, sprites[a]->texture->Width() - 2);
        EXPECT_LE(region.y + region.height, sprites[a]->texture->Height() - 2);
        for (std::size_t b = a + 1; b < sprites.size(); ++b) {
            const Rect& other = sprites[b]->region;
            // Two pictures on one page need a gap of 4 on at least one axis, 2 of padding from
            // each. With less, one picture's padding would run into the other's. Sprites on
            // different pages may have the same coordinates.
            const bool apart =
                region.x + region.width + 4 <= other.x || other.x + other.width + 4 <= region.x ||
                region.y + region.height + 4 <= other.y || other.y + other.height + 4 <= region.y;
            EXPECT_TRUE(sprites[a]->texture != sprites[b]->texture || apart)
                << a << " and " << b << " overlap";
        }
    }
    const SpriteAtlas wide = SpriteAtlas::Pack({{"wide", Solid(300, 20, {255, 255, 255, 255})}},
                                               {.pageSize = 64, .padding = 2, .texture = {}});
    ASSERT_EQ(wide.Pages().size(), 1u);
    // The page grows past the asked size of 64 to take the picture and its padding: 300 + 2 * 2 =
    // 304.
    EXPECT_EQ(wide.Pages()[0]->Width(), 304);
    EXPECT_EQ(wide.Sprites()[0]->Size(), glm::vec2(300, 20));
}

TEST_F(TextureTest, ASingleValuedTextureDrawsAsWhitePremultipliedByItsValue)
{
    const auto field =
        Texture::FromPixels(2, 1, {}, {.mipmaps = false, .smooth = false, .singleValue = true});
    // One byte a pixel instead of four, and room for both pixels although no data was given.
    EXPECT_EQ(field->Pixels().size(), 2u);
    const std::uint8_t values[] = {255, 0};
    field->Update(0, 0, 2, 1, values);
    field->Resize(2, 2); // grows as a glyph atlas does, keeping its values
    // The first row keeps 255 and 0, and the added row starts at zero.
    EXPECT_EQ(field->Pixels(), (std::vector<std::uint8_t>{255, 0, 0, 0}));
    // Gives the new row the same values, so that the left column is 255 and the right column 0
    // over the full height.
    field->Update(0, 1, 2, 1, values);

    BeginFrame({1, 0, 0, 1});
    const std::array<DrawVertex, 4> all = {{{{0, 0}, {0, 0}, {1, 1, 1, 1}},
                                            {{0, 64}, {0, 1}, {1, 1, 1, 1}},
                                            {{64, 64}, {1, 1}, {1, 1, 1, 1}},
                                            {{64, 0}, {1, 0}, {1, 1, 1, 1}}}};
    renderer->Quad(field.get(), Shading::Plain, all);
    EndFrame();
    EXPECT_TRUE(Near(Pixel(16, 32), {1, 1, 1, 1}));
    EXPECT_TRUE(Near(Pixel(48, 32), {1, 0, 0, 1})); // a zero lets the red show through
}

TEST(SpriteAtlasTest, APageIsOnlyAsHighAsItsPictures)
{
    const glm::u8vec4 colors[] = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {255, 255, 0, 255}};
    const SpriteAtlas atlas = SpriteAtlas::Pack(SmallPictures(colors)); // the full page size
    ASSERT_EQ(atlas.Pages().size(), 1u);
    const auto& page = *atlas.Pages()[0];
    // The tallest picture is 16 high and has 4 of padding, so the limit is 40.
    EXPECT_LE(page.Height(), 2 * (16 + 4)); // two rows of the tallest
    // No room kept for the rest of the page: the memory held is the pictures'.
    EXPECT_EQ(page.Pixels().capacity(), static_cast<std::size_t>(page.Width()) * page.Height() * 4);
}

TEST_F(TextureTest, APageKnownBySizesReadsItsFilesWhenDrawnAndAgainInANewContext)
{
    const auto folder = std::filesystem::temp_directory_path() / "atlas_sources";
    std::filesystem::create_directories(folder);
    const glm::u8vec4 colors[] = {{255, 0, 0, 255}, {0, 0, 255, 255}};
    std::vector<AtlasEntry> entries;
    for (int i = 0; i < 2; ++i) {
        const std::string path = (folder / ("picture" + std::to_string(i) + ".png")).string();
        // The pictures have to exist as files before their sizes are read, and must stay until the
        // second round is drawn, because the page reads them again then.
        ASSERT_TRUE(WritePng(path, Solid(20, 10 + i, colors[i])));
        // The entry carries the picture's size and the path to its file. The decoded pixels are
        // left out, which is what makes the page wait until it is drawn.
        entries.push_back(
            {.name = "picture" + std::to_string(i), .image = *ReadPngSize(path), .source = path});
    }
    const SpriteAtlas atlas = SpriteAtlas::Pack(std::move(entries));
    ASSERT_EQ(atlas.Pages().size(), 1u);
    const Texture& page = *atlas.Pages()[0];
    EXPECT_TRUE(page.Pixels().empty()); // nothing decoded before it is needed
    for (int round = 0; round < 2; ++round) {
        if (round == 1) {
            // The new context has none of the old one's textures and the page kept no pixels, so
            // the second round can only come from the files.
            TearDown();
            SetUp();
        }
        BeginFrame();
        for (int i = 0; i < 2; ++i)
            DrawSprite(*renderer, *atlas.Find("picture" + std::to_string(i)), {i * 32.0f, 0},
                       {i * 32.0f + 32, 64});
        EndFrame();
        for (int i = 0; i < 2; ++i)
            EXPECT_TRUE(Near(Pixel(i * 32 + 16, 32), glm::vec4(colors[i]) / 255.0f))
                << "picture " << i << ", round " << round;
        EXPECT_TRUE(page.Pixels().empty()); // the driver holds the only copy
    }
    std::filesystem::remove_all(folder);
}

// Pictures with gradients and soft edges, so that premultiplying, padding and the
// mip levels all show in what is drawn.
PixelImage Gradient(int width, int height, int seed)
{
    PixelImage image{width, height, {}};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.rgba.insert(image.rgba.end(), {static_cast<std::uint8_t>(x * 255 / width),
                                                 static_cast<std::uint8_t>(seed * 60),
                                                 static_cast<std::uint8_t>(y * 255 / height),
                                                 static_cast<std::uint8_t>((x + y + seed * 37) * 97 % 256)});
    return image;
}

TEST_F(TextureTest, APagePaintedFromItsFilesDrawsExactlyAsOneGivenItsPixels)
{
    const auto folder = std::filesystem::temp_directory_path() / "atlas_painted";
    std::filesystem::create_directories(folder);
    std::vector<AtlasEntry> decoded;
    std::vector<AtlasEntry> sized;
    for (int i = 0; i < 5; ++i) {
        const std::string name = "picture" + std::to_string(i);
        const std::string path = (folder / (name + ".png")).string();
        ASSERT_TRUE(WritePng(path, Gradient(30 + 7 * i, 20 + 5 * i, i)));
        // Both lists come from the same PNG files, so a difference in the drawing can only arise
        // from the way the page gets its pixels.
        decoded.push_back({.name = name, .image = *ReadPng(path)});
        sized.push_back({.name = name, .image = *ReadPngSize(path), .source = path});
    }
    const SpriteAtlas given =
        SpriteAtlas::Pack(std::move(decoded), {.pageSize = 128, .padding = 2, .texture = {}});
    const SpriteAtlas painted =
        SpriteAtlas::Pack(std::move(sized), {.pageSize = 128, .padding = 2, .texture = {}});
    // Equal page counts come first, as a different layout would make the comparison of drawings
    // meaningless.
    ASSERT_EQ(painted.Pages().size(), given.Pages().size());
    const auto draw = [&](const SpriteAtlas& atlas, float scale) {
        BeginFrame({0.2f, 0.4f, 0.6f, 1});
        for (int i = 0; i < 5; ++i) {
            const Sprite& sprite = *atlas.Find("picture" + std::to_string(i));
            const int row = i / 3;
            // Three to a row, 21 apart across and 30 down. At full scale the pictures overlap and
            // run off the frame, which does no harm because both atlases are drawn in the same
            // order.
            const glm::vec2 corner{static_cast<float>(i % 3) * 21, static_cast<float>(row) * 30};
            DrawSprite(*renderer, sprite, corner, corner + sprite.Size() * scale);
        }
        EndFrame();
        // Returns a copy, so the expected image survives when the next draw fills the frame again.
        return frame.rgba;
    };
    // Full size reads the page directly, while the two smaller scales bring in its reduced levels.
    for (const float scale : {1.0f, 0.3f, 0.11f}) {
        const auto expected = draw(given, scale);
        // Compared byte for byte, without the tolerance that Near gives the other tests.
        EXPECT_EQ(draw(painted, scale), expected) << "drawn at " << scale;
    }
    EXPECT_TRUE(painted.Pages()[0]->Pixels().empty()); // never held on this side
    std::filesystem::remove_all(folder);
}

} // namespace
