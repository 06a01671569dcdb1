/*
 * Catches a frame in an offscreen target and draws it back through a grading shader. Begin binds
 * the target, the caller draws, and Apply returns to the earlier framebuffer and samples what was
 * caught, so each Apply needs a Begin before it.
 */
#include "engine/render/PostProcess.h"

#include <GLES3/gl3.h>
#include <string_view>

namespace engine {

namespace {
// Vertex ids 0, 1 and 2 give corners (0,0), (2,0) and (0,2), so clip positions (-1,-1), (3,-1) and
// (-1,3); the part on screen has v_uv within 0..1.
constexpr std::string_view kVertex = R"(#version 300 es
out vec2 v_uv;
void main()
{
    // One triangle that covers the screen.
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    v_uv = corner;
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
)";

constexpr std::string_view kFragment = R"(#version 300 es
precision mediump float;
uniform sampler2D u_frame;
in vec2 v_uv;
out vec4 o_color;
void main()
{
    vec3 color = texture(u_frame, v_uv).rgb;
    // Warm grade: a touch of red and gold, blues held back, a gentle S curve.
    color *= vec3(1.04, 1.0, 0.93);
    color = mix(color, color * color * (3.0 - 2.0 * color), 0.2);
    // Soft vignette, slightly taller than wide for a portrait screen.
    vec2 offset = (v_uv - 0.5) * vec2(1.0, 0.85);
    float shade = smoothstep(0.75, 0.3, length(offset));
    color *= mix(0.82, 1.0, shade);
    o_color = vec4(clamp(color, 0.0, 1.0), 1.0);
}
)";
} // namespace

PostProcess::PostProcess() : m_program(kVertex, kFragment)
{
    // Holds no attributes, since the corners come from gl_VertexID.
    glGenVertexArrays(1, &m_vertexArray);
}

PostProcess::~PostProcess()
{
    glDeleteVertexArrays(1, &m_vertexArray);
}

void PostProcess::Begin(int width, int height)
{
    // The target is kept between frames and replaced only when the size changes.
    if (!m_target || m_target->Width() != width || m_target->Height() != height)
        m_target = std::make_unique<RenderTarget>(width, height);
    m_target->Bind();
}

void PostProcess::Apply(glm::ivec2 origin)
{
    // Must come before the draw, which would otherwise write into the texture it samples.
    m_target->Unbind();
    // Bind set the viewport to the target's own corner, so the place in the outer framebuffer is
    // set here.
    glViewport(origin.x, origin.y, m_target->Width(), m_target->Height());
    glDisable(GL_BLEND);
    glDisable(GL_STENCIL_TEST);
    m_program.Use();
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, m_target->ColorTexture());
    glUniform1i(m_program.Uniform("u_frame"), 0);
    glBindVertexArray(m_vertexArray);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
}

} // namespace engine
