#pragma once

#include "engine/render/GlRenderer.h"
#include "engine/render/OffscreenContext.h"
#include "engine/render/RenderTarget.h"

#include <glm/glm.hpp>
#include <gtest/gtest.h>
#include <memory>

namespace testing_support {

// A GL context, a renderer and a small target to draw into, and pixel reads of the result.
class OffscreenFixture : public ::testing::Test
{
protected:
    // The target's size; a test may change it in its constructor.
    int width = 64;
    int height = 64;

    void SetUp() override;
    void TearDown() override;

    // Starts a frame into the target, cleared to opaque black.
    void BeginFrame(glm::vec4 clear = {0, 0, 0, 1});
    // Ends it and reads it back.
    void EndFrame();
    // The colour at a pixel, 0..1, with y up from the bottom as the renderer draws.
    glm::vec4 Pixel(int x, int y) const;
    // Writes the last frame to a PNG beside the tests, for a look when a test fails.
    void Save(const std::string& name) const;

    std::unique_ptr<engine::OffscreenContext> context;
    std::unique_ptr<engine::GlRenderer> renderer;
    std::unique_ptr<engine::RenderTarget> target;
    engine::PixelImage frame;
};

// True when two colours are within a tolerance on every channel.
bool Near(glm::vec4 actual, glm::vec4 expected, float tolerance = 0.02f);

} // namespace testing_support
