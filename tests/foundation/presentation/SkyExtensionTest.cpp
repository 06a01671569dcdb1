/*
 * Gives a parent image a sprite and takes it away again, checking after a frame each time whether
 * the sky child is enabled and which part of the texture it shows. The sky's sprite is built from
 * the parent's, so no sprite is ever set on it here.
 */
#include "foundation/presentation/SkyExtension.h"

#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "support/GameScene.h"

#include <gtest/gtest.h>

using namespace morsel;

namespace {

// The sky above a picture is a patch of the picture's own top edge, and nothing without it.
TEST(SkyExtensionTest, ShowsAPatchOfItsParentsTopEdgeAndNothingWithoutAPicture)
{
    testing_support::GameScene game;
    engine::Object& landscape = game.scene.CreateObject("Landscape");
    auto& picture = landscape.AddComponent<engine::Image>();
    engine::Object& skyObject = landscape.AddChild("Sky");
    auto& sky = skyObject.AddComponent<engine::Image>();
    skyObject.AddComponent<SkyExtension>();

    game.host.Frame();
    EXPECT_FALSE(sky.Enabled()) << "no picture yet";

    auto scenery = std::make_shared<engine::Sprite>();
    // The region covers x from 100 to 1180 and y from 50 to 950; the patch must lie strictly
    // inside these edges and above y = 900.
    scenery->region = {100, 50, 1080, 900}; // a part of an atlas, y up
    // Nonzero, so the zero border expected on the patch cannot simply have been copied from the
    // picture.
    scenery->border = {4, 4, 4, 4};
    picture.SetSprite(scenery);
    game.host.Frame();
    ASSERT_TRUE(sky.Enabled());
    ASSERT_NE(sky.GetSprite(), nullptr);
    const engine::Rect patch = sky.GetSprite()->region;
    EXPECT_GT(patch.x, 100);
    EXPECT_LT(patch.x + patch.width, 1180);
    EXPECT_GT(patch.y, 900) << "near the top of the region, not its bottom";
    EXPECT_LT(patch.y + patch.height, 950);
    EXPECT_EQ(sky.GetSprite()->texture, scenery->texture);
    EXPECT_EQ(sky.GetSprite()->border, glm::vec4(0)) << "stretched whole, not sliced";

    picture.SetSprite(nullptr);
    game.host.Frame();
    EXPECT_FALSE(sky.Enabled());
}

} // namespace
