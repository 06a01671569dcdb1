#pragma once

#include "engine/core/Scene.h"
#include "engine/render/Sprite.h"
#include "support/OffscreenFixture.h"

#include <memory>

namespace testing_support {

// An offscreen picture of a scene: a canvas over the whole target, frames advanced
// by hand and drawn through the scene's canvases.
class SceneRenderFixture : public OffscreenFixture
{
protected:
    void SetUp() override;
    void TearDown() override;

    // A child of the canvas (or of a parent) placed at a rectangle in pixels.
    engine::Object& Place(const char* name, glm::vec2 min, glm::vec2 size, engine::Object* parent = nullptr);
    // Advances a frame and draws it into the target.
    void Render(float seconds = 1.0f / 60);

    // A sprite of one colour with a border of another, `border` pixels wide, whose
    // borders are marked for slicing.
    static std::shared_ptr<engine::Sprite> FramedSprite(int size, int border, glm::u8vec4 edge,
                                                        glm::u8vec4 middle);

    std::unique_ptr<engine::Scene> scene;
    engine::Object* canvas = nullptr;
};

} // namespace testing_support
