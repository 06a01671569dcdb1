#include "engine/core/LayoutQueue.h"
#include "engine/heap/CountingHeap.h"
#include "engine/render/DrawContext.h"
#include "engine/ui/CanvasSystem.h"
#include "support/LevelScene.h"

#include <gtest/gtest.h>

using testing_support::LevelScene;

namespace {

// Takes what is drawn and keeps only a count, so the test measures the game and not a driver.
class CountingContext final : public engine::DrawContext
{
public:
    int triangles = 0;
    void Triangles(const engine::Texture*, engine::Shading, std::span<const engine::DrawVertex>,
                   std::span<const std::uint16_t> indices) override
    {
        triangles += static_cast<int>(indices.size() / 3);
    }
    void BeginMask(const engine::Texture*, std::span<const engine::DrawVertex>,
                   std::span<const std::uint16_t>, bool) override
    {
    }
    void EndMask() override {}
};

// A level waiting for the player's piece: the clients breathe, nothing else moves.
TEST(LevelAtRestTest, AFrameOfALevelWaitingForThePlayerTakesNothingFromTheHeapAndRedoesNoLayout)
{
    LevelScene level;
    ASSERT_TRUE(level.Play(
        LevelScene::MakeLevel({"01_01_hen", "01_02_rabbit", "01_03_snail"}, {"01_06_bull"}, 3, 10, 3, 5)));
    CountingContext drawn;
    const auto frame = [&] {
        level.host.Frame();
        level.scene.System<engine::CanvasSystem>().Draw(drawn);
    };
    for (int i = 0; i < 180; ++i)
        frame(); // the entrances end, the first frames make glyphs and size buffers
    ASSERT_GT(drawn.triangles, 0);

    const long layouts = level.scene.Layout().AppliedCount();
    constexpr int kFrames = 300;
    const long allocations = heap::CountAllocations([&] {
        for (int i = 0; i < kFrames; ++i)
            frame();
    });
    EXPECT_EQ(allocations, 0) << "over " << kFrames << " frames";
    EXPECT_EQ(level.scene.Layout().AppliedCount() - layouts, 0)
        << "layouts redone over " << kFrames << " frames";
}

} // namespace
