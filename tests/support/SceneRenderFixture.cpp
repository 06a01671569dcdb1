/*
 * Adds a scene with one canvas to the offscreen target, so that tests can place objects, step time
 * by hand and check the drawn pixels. Each Render is one whole frame, from advancing the scene to
 * reading the target back.
 */
#include "support/SceneRenderFixture.h"

#include "engine/text/FontLibrary.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasSystem.h"

namespace testing_support {

void SceneRenderFixture::SetUp()
{
    OffscreenFixture::SetUp();
    scene = std::make_unique<engine::Scene>();
    scene->Screen().width = width;
    scene->Screen().height = height;
    scene->System<engine::FontLibrary>().SetAssetsFolder(MORSEL_TEST_ASSETS);
    canvas = &scene->CreateObject("Canvas");
    canvas->AddComponent<engine::Canvas>();
}

void SceneRenderFixture::TearDown()
{
    // The scene goes first, while the renderer and context that the base class releases still
    // exist.
    scene.reset();
    OffscreenFixture::TearDown();
}

engine::Object& SceneRenderFixture::Place(const char* name, glm::vec2 min, glm::vec2 size,
                                          engine::Object* parent)
{
    engine::Object& object = (parent ? parent : canvas)->AddChild(name);
    // With both anchors and the pivot at the parent's lower corner, the size delta is the size
    // itself and the position is the object's own lower corner.
    object.Rect().SetAnchors({0, 0}, {0, 0});
    object.Rect().SetPivot({0, 0});
    object.Rect().SetSizeDelta(size);
    object.Rect().SetPosition({min, 0});
    return object;
}

void SceneRenderFixture::Render(float seconds)
{
    scene->Advance(seconds);
    BeginFrame();
    scene->System<engine::CanvasSystem>().Draw(*renderer);
    EndFrame();
    scene->FinishFrame();
}

std::shared_ptr<engine::Sprite> SceneRenderFixture::FramedSprite(int size, int border, glm::u8vec4 edge,
                                                                 glm::u8vec4 middle)
{
    std::vector<std::uint8_t> pixels;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // With size 8 and border 2, x and y from 2 to 5 are inside. A border of half the size
            // or more leaves no middle.
            const bool inside = x >= border && y >= border && x < size - border && y < size - border;
            const glm::u8vec4 color = inside ? middle : edge;
            pixels.insert(pixels.end(), {color.r, color.g, color.b, color.a});
        }
    auto sprite = std::make_shared<engine::Sprite>();
    // No mipmaps or smoothing, so edge and middle colours don't blend.
    sprite->texture =
        engine::Texture::FromPixels(size, size, std::move(pixels), {.mipmaps = false, .smooth = false});
    sprite->region = {0, 0, static_cast<float>(size), static_cast<float>(size)};
    sprite->border = glm::vec4(static_cast<float>(border));
    return sprite;
}

} // namespace testing_support
