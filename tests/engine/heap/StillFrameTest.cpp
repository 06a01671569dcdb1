/*
 * Builds a canvas that mixes images, masks, scrolling, layout, buttons and rich text, then checks
 * that drawing it repeatedly without changes makes no heap allocation. The frames run against a
 * drawing context that only adds up triangles. A few uncounted frames come first to fill caches,
 * and the same frame function is then run under the allocation counter.
 */
#include "engine/core/Scene.h"
#include "engine/heap/CountingHeap.h"
#include "engine/render/DrawContext.h"
#include "engine/render/Sprite.h"
#include "engine/text/FontLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/VerticalLayoutGroup.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Takes what is drawn and keeps only a count, so the test measures the engine and
// not a graphics driver.
class CountingContext final : public DrawContext
{
public:
    int triangles = 0;
    void Triangles(const Texture*, Shading, std::span<const DrawVertex>,
                   std::span<const std::uint16_t> indices) override
    {
        // Nothing here may allocate, because it runs inside the counted frames and would be
        // charged to the engine.
        triangles += static_cast<int>(indices.size() / 3);
    }
    void BeginMask(const Texture*, std::span<const DrawVertex>, std::span<const std::uint16_t>, bool) override
    {
    }
    void EndMask() override {}
};

std::shared_ptr<Sprite> Square()
{
    auto sprite = std::make_shared<Sprite>();
    sprite->texture = Texture::FromPixels(16, 16, std::vector<std::uint8_t>(16 * 16 * 4, 255), {});
    sprite->region = {0, 0, 16, 16};
    // A border of 4 on each side of 16 pixels leaves a middle of 8, so sliced drawing has all nine
    // parts.
    sprite->border = glm::vec4(4);
    return sprite;
}

TEST(StillFrameTest, AFrameInWhichNothingMovesTakesNothingFromTheHeap)
{
    Scene scene;
    scene.System<FontLibrary>().SetAssetsFolder(MORSEL_TEST_ASSETS);
    scene.System<EventSystem>();
    Object& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<Canvas>();
    canvas.AddComponent<CanvasScaler>().SetMatchWidthOrHeight(1);
    const auto sprite = Square();

    Object& list = canvas.AddChild("List");
    list.Rect().SetSizeDelta({900, 1400});
    list.AddComponent<Image>().SetSprite(sprite);
    list.AddComponent<Mask>();
    list.AddComponent<ScrollRect>();
    Object& content = list.AddChild("Content");
    content.Rect().SetSizeDelta({900, 2000});
    content.AddComponent<VerticalLayoutGroup>();
    list.GetComponent<ScrollRect>()->SetContent(&content);
    const ImageType types[] = {ImageType::Simple, ImageType::Sliced, ImageType::Tiled, ImageType::Filled};
    for (int i = 0; i < 8; ++i) {
        Object& row = content.AddChild("Row");
        row.Rect().SetSizeDelta({800, 200});
        row.AddComponent<CanvasGroup>().SetAlpha(0.8f);
        Image& image = row.AddComponent<Image>();
        image.SetSprite(sprite);
        // Eight rows over four types draw each type twice.
        image.SetType(types[i % 4]);
        image.SetFillAmount(0.5f);
        row.AddComponent<Button>();
        Label& label = row.AddChild("Text").AddComponent<Label>();
        label.Rect().Fill();
        // Bold text, an animated wave and an inline sprite put the label's markup to work, and the
        // wave keeps its letters moving even in a still scene.
        label.SetText("<b>Row</b> " + std::to_string(i) + " <wave>waves</wave> <sprite=0>");
        label.SetSprites({sprite});
        label.SetOutline({0, 0, 0, 1}, 2);
    }

    CountingContext drawn;
    const auto frame = [&] {
        scene.Advance(1.0f / 60);
        scene.System<CanvasSystem>().Draw(drawn);
        scene.FinishFrame();
    };
    for (int i = 0; i < 10; ++i)
        frame(); // the first frames lay out, make glyphs and size buffers
    // A scene that drew nothing would pass the allocation check without proving anything.
    ASSERT_GT(drawn.triangles, 0);

    // The function object is built before counting starts, so wrapping the lambda is not counted.
    const long allocations = heap::CountAllocations([&] {
        for (int i = 0; i < 120; ++i)
            frame();
    });
    EXPECT_EQ(allocations, 0);
}

} // namespace
