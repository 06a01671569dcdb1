/*
 * Draws frames into an offscreen target and copies each finished one to memory for checking. Pixel
 * and Save read the copy that EndFrame leaves, so a frame must have ended before either is used.
 */
#include "support/OffscreenFixture.h"

namespace testing_support {

void OffscreenFixture::SetUp()
{
    context = std::make_unique<engine::OffscreenContext>();
    ASSERT_TRUE(context->IsValid());
    renderer = std::make_unique<engine::GlRenderer>();
    target = std::make_unique<engine::RenderTarget>(width, height);
}

void OffscreenFixture::TearDown()
{
    // Reverse order of creation, so the context outlives what was made under it.
    target.reset();
    renderer.reset();
    context.reset();
}

void OffscreenFixture::BeginFrame(glm::vec4 clear)
{
    target->Bind();
    renderer->BeginFrame(width, height, clear);
}

void OffscreenFixture::EndFrame()
{
    renderer->EndFrame();
    target->Unbind();
    frame = target->ReadPixels();
}

glm::vec4 OffscreenFixture::Pixel(int x, int y) const
{
    // Rows are stored top first while y counts up: in a 64 by 64 frame, (0, 0) is row 63, byte
    // 16128.
    const auto* p = &frame.rgba[(static_cast<std::size_t>(frame.height - 1 - y) * frame.width + x) * 4];
    return glm::vec4(p[0], p[1], p[2], p[3]) / 255.0f;
}

void OffscreenFixture::Save(const std::string& name) const
{
    engine::WritePng(name + ".png", frame);
}

bool Near(glm::vec4 actual, glm::vec4 expected, float tolerance)
{
    const glm::vec4 difference = glm::abs(actual - expected);
    return difference.r <= tolerance && difference.g <= tolerance && difference.b <= tolerance &&
           difference.a <= tolerance;
}

} // namespace testing_support
