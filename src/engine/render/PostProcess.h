#pragma once

#include "engine/render/RenderTarget.h"
#include "engine/render/ShaderProgram.h"

#include <glm/glm.hpp>
#include <memory>

namespace engine {

// The frame's finishing pass: a warm grade and a soft vignette, one full-screen
// draw. The frame is drawn into an offscreen target, then through the pass.
class PostProcess
{
public:
    PostProcess();
    ~PostProcess();
    PostProcess(const PostProcess&) = delete;
    PostProcess& operator=(const PostProcess&) = delete;

    // Redirects drawing into the pass's target, made or remade at this size.
    void Begin(int width, int height);
    // Draws the target into the framebuffer bound before Begin; one draw call.
    void Apply(glm::ivec2 origin = {0, 0});

private:
    ShaderProgram m_program;
    std::unique_ptr<RenderTarget> m_target;
    std::uint32_t m_vertexArray = 0;
};

} // namespace engine
