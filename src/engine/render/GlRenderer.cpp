/*
 * Gathers interface triangles into batches and draws them with OpenGL ES 3, starting a new batch
 * when texture, shading or mask changes or the batch is full. A frame runs from BeginFrame through
 * Triangles and the mask calls to EndFrame, which draws what is left. Masks are counted in the
 * stencil buffer: m_maskDepth is the value a pixel must hold to be drawn on. The GL context must
 * be current throughout, and a texture must outlive the batch or mask that uses it.
 */
#include "engine/render/GlRenderer.h"

#include "engine/core/Log.h"
#include "engine/render/BatchShader.h"

#include <GLES3/gl3.h>
#include <cstddef>
#include <limits>

namespace engine {

namespace {
// Indices are 16 bits wide, so a batch of 65535 vertices still has each one within their reach.
constexpr std::size_t kMaxBatchVertices = std::numeric_limits<std::uint16_t>::max();
// Large enough that the driver makes its levels the way it makes a page's: below a few texels
// it takes another path, and a page's first levels would still build their program.
constexpr int kPrimerSide = 64;
} // namespace

GlRenderer::Program::Program(int shading)
    : program(BatchShader::Vertex, BatchShader::Fragment(shading)), viewport(program.Uniform("u_viewport"))
{
    // glUniform1i acts on the program in use. Unit 0 is the one BeginFrame makes active.
    program.Use();
    glUniform1i(program.Uniform("u_texture"), 0);
}

GlRenderer::GlRenderer()
{
    for (int shading = 0; shading < BatchShader::VariantCount; ++shading)
        m_programs.push_back(std::make_unique<Program>(shading));
    // Every program is linked: the driver may let go of the tables it compiles with
    // (several megabytes in a software driver), and make them again if ever asked.
    glReleaseShaderCompiler();
    m_white = Texture::FromPixels(1, 1, {255, 255, 255, 255}, {.mipmaps = false, .premultiplied = true});
    PrimeMipmaps();

    glGenVertexArrays(1, &m_vertexArray);
    glGenBuffers(1, &m_vertexBuffer);
    glGenBuffers(1, &m_indexBuffer);
    // The vertex array records the index buffer binding and, with each attribute call, the vertex
    // buffer bound at that moment. Both buffers must therefore be bound after it and before the
    // attributes.
    glBindVertexArray(m_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, m_vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indexBuffer);
    const auto attribute = [](GLuint index, GLint size, std::size_t offset) {
        glEnableVertexAttribArray(index);
        // GL takes an offset into the bound buffer in the place of a pointer.
        glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, sizeof(GpuVertex),
                              reinterpret_cast<const void*>(offset)); // NOLINT(performance-no-int-to-ptr)
    };
    attribute(0, 2, offsetof(GpuVertex, position));
    attribute(1, 2, offsetof(GpuVertex, uv));
    attribute(2, 4, offsetof(GpuVertex, color));
    attribute(3, 4, offsetof(GpuVertex, params));
    attribute(4, 1, offsetof(GpuVertex, weight));
    glBindVertexArray(0);
    // Room for 1024 quads, at four vertices and six indices each, before the vectors have to grow.
    m_vertices.reserve(4096);
    m_indices.reserve(6144);
}

// A software driver builds its program for making a texture's smaller levels the first time it
// makes them, for each wrap: a tenth of a second on a large page that would otherwise land in the
// frame that first draws it. A small texture of each kind has it built before any frame.
void GlRenderer::PrimeMipmaps()
{
    for (const bool repeat : {false, true}) {
        const auto texture =
            Texture::FromPixels(kPrimerSide, kPrimerSide,
                                std::vector<std::uint8_t>(std::size_t{kPrimerSide} * kPrimerSide * 4, 255),
                                {.repeat = repeat, .premultiplied = true});
        if (texture->GpuHandle() != 0)
            ++m_primedMipmaps;
    }
}

GlRenderer::~GlRenderer()
{
    m_white.reset();
    glDeleteBuffers(1, &m_indexBuffer);
    glDeleteBuffers(1, &m_vertexBuffer);
    glDeleteVertexArrays(1, &m_vertexArray);
}

// Sets all the GL state the batches rely on, so other drawing between frames may change it.
void GlRenderer::BeginFrame(int width, int height, glm::vec4 clearColor)
{
    m_size = {static_cast<float>(width), static_cast<float>(height)};
    m_drawCalls = 0;
    m_maskDepth = 0;
    // Fixed for the whole frame, so that EndFrame applies post-processing exactly when Begin was
    // called for it.
    m_postActive = m_postProcessing;
    if (m_postActive)
        m_post.Begin(width, height);
    // With post-processing the frame is drawn into its own target first.
    const glm::ivec2 origin = m_postActive ? glm::ivec2(0) : m_origin;
    glViewport(origin.x, origin.y, width, height);
    glEnable(GL_SCISSOR_TEST);
    // glClear ignores the viewport but obeys the scissor, which keeps the clear off anything
    // around the picture, such as side bars.
    glScissor(origin.x, origin.y, width, height);
    // Blending expects premultiplied colour, so a clear colour of (1, 0.5, 0) at alpha 0.5 is
    // stored as (0.5, 0.25, 0).
    glClearColor(clearColor.r * clearColor.a, clearColor.g * clearColor.a, clearColor.b * clearColor.a,
                 clearColor.a);
    glStencilMask(0xff);
    glClearStencil(0);
    glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_STENCIL_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Uniforms belong to a program, so each variant needs the size.
    for (const auto& variant : m_programs) {
        variant->program.Use();
        glUniform2f(variant->viewport, m_size.x, m_size.y);
    }
    // The loop has changed the program behind UseShading's back; -1 matches no shading and forces
    // the next call to bind.
    m_programInUse = -1;
    glActiveTexture(GL_TEXTURE0);
}

void GlRenderer::UseShading(int shading)
{
    if (shading == m_programInUse)
        return;
    m_programs[static_cast<std::size_t>(shading)]->program.Use();
    m_programInUse = shading;
}

void GlRenderer::BeginFrame(int width, int height, const RenderSettings& settings)
{
    m_postProcessing = settings.PostProcessing();
    BeginFrame(width, height, settings.ClearColor());
}

void GlRenderer::EndFrame()
{
    // The last batch has to be drawn while the stencil test and the frame's target still apply.
    Flush();
    if (m_maskDepth != 0)
        Log::Error("A frame ended with {} masks still open", m_maskDepth);
    m_maskDepth = 0;
    glDisable(GL_STENCIL_TEST);
    if (m_postActive) {
        m_post.Apply(m_origin);
        ++m_drawCalls;
    }
}

void GlRenderer::Triangles(const Texture* texture, Shading shading, std::span<const DrawVertex> vertices,
                           std::span<const std::uint16_t> indices)
{
    if (vertices.empty() || indices.empty())
        return;
    if (!texture)
        texture = m_white.get();
    const int shadingIndex = static_cast<int>(shading);
    // With 65532 vertices waiting, a quad would make 65536, so the batch is drawn first. Flushing
    // on each change also keeps the drawing order.
    if (texture != m_batchTexture || shadingIndex != m_batchShading ||
        m_vertices.size() + vertices.size() > kMaxBatchVertices)
        Flush();
    m_batchTexture = texture;
    m_batchShading = shadingIndex;
    Append(vertices, indices);
}

void GlRenderer::Append(std::span<const DrawVertex> vertices, std::span<const std::uint16_t> indices)
{
    const auto base = static_cast<std::uint16_t>(m_vertices.size());
    for (const DrawVertex& vertex : vertices) {
        // Only the colour is multiplied by alpha here; params pass unchanged, and the shader
        // weighs the outline colour itself.
        const glm::vec4 color{glm::vec3(vertex.color) * vertex.color.a, vertex.color.a};
        m_vertices.push_back({vertex.position, vertex.uv, color, vertex.params, vertex.weight});
    }
    for (std::uint16_t index : indices)
        m_indices.push_back(static_cast<std::uint16_t>(base + index));
}

// Uploads the batch and draws it in one call, under whatever stencil state is set. State changes
// must therefore come after a Flush, or waiting triangles would be drawn under the new state.
void GlRenderer::Flush()
{
    if (m_indices.empty())
        return;
    glBindTexture(GL_TEXTURE_2D, m_batchTexture->GpuHandle());
    UseShading(m_batchShading);
    glBindVertexArray(m_vertexArray);
    // The array buffer binding is not part of the vertex array, unlike the index buffer's, so only
    // this one is bound again.
    glBindBuffer(GL_ARRAY_BUFFER, m_vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_vertices.size() * sizeof(GpuVertex)),
                 m_vertices.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_indices.size() * sizeof(std::uint16_t)),
                 m_indices.data(), GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(m_indices.size()), GL_UNSIGNED_SHORT, nullptr);
    glBindVertexArray(0);
    ++m_drawCalls;
    m_vertices.clear();
    m_indices.clear();
}

// Limits drawing to pixels whose count equals the depth. Inside two nested masks that is 2; a
// pixel in the outer one alone holds 1 and is skipped.
void GlRenderer::ApplyStencilTest()
{
    if (m_maskDepth == 0) {
        glDisable(GL_STENCIL_TEST);
        return;
    }
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_EQUAL, m_maskDepth, 0xff);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
}

// Moves the stencil count of pixels at `level` under the shape by one, without touching colour.
// Where triangles overlap, the first moves the count off `level` and the next fails the test, so a
// pixel changes once. The batch must be empty on entry, as its texture and shading are replaced.
void GlRenderer::StencilShape(const Texture* texture, std::span<const DrawVertex> vertices,
                              std::span<const std::uint16_t> indices, int level, bool increment)
{
    glEnable(GL_STENCIL_TEST);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glStencilFunc(GL_EQUAL, level, 0xff);
    glStencilOp(GL_KEEP, GL_KEEP, increment ? GL_INCR : GL_DECR);
    m_batchTexture = texture ? texture : m_white.get();
    m_batchShading = BatchShader::MaskShading;
    Append(vertices, indices);
    Flush();
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

// Covers the frame with the white texture, whose alpha passes the mask shader's test everywhere.
void GlRenderer::StencilScreen(int level, bool increment)
{
    const DrawVertex corners[4] = {{{0, 0}, {0, 0}, {1, 1, 1, 1}},
                                   {{0, m_size.y}, {0, 1}, {1, 1, 1, 1}},
                                   {{m_size.x, m_size.y}, {1, 1}, {1, 1, 1, 1}},
                                   {{m_size.x, 0}, {1, 0}, {1, 1, 1, 1}}};
    static constexpr std::uint16_t kIndices[6] = {0, 1, 2, 2, 3, 0};
    StencilShape(nullptr, corners, kIndices, level, increment);
}

void GlRenderer::BeginMask(const Texture* texture, std::span<const DrawVertex> vertices,
                           std::span<const std::uint16_t> indices, bool inverted)
{
    // Waiting triangles belong to the enclosing mask and must be drawn before the stencil changes.
    Flush();
    const int level = m_maskDepth;
    if (inverted) {
        // Everything at this level goes one deeper, then the shape comes back out.
        StencilScreen(level, true);
        // At depth 0 the screen has gone to 1 and the shape returns to 0, so the later test for 1
        // passes only outside it.
        StencilShape(texture, vertices, indices, level + 1, false);
    } else {
        StencilShape(texture, vertices, indices, level, true);
    }
    if (m_masks.size() <= static_cast<std::size_t>(level))
        m_masks.resize(static_cast<std::size_t>(level) + 1);
    // EndMask needs the shape again after the caller's spans may be gone, so the geometry is
    // copied. The texture is kept by pointer only.
    MaskShape& shape = m_masks[static_cast<std::size_t>(level)];
    shape.texture = texture;
    shape.vertices.assign(vertices.begin(), vertices.end());
    shape.indices.assign(indices.begin(), indices.end());
    shape.inverted = inverted;
    m_maskDepth = level + 1;
    ApplyStencilTest();
}

void GlRenderer::EndMask()
{
    if (m_maskDepth == 0) {
        Log::Error("EndMask without a mask");
        return;
    }
    Flush();
    const int level = m_maskDepth - 1;
    const MaskShape& shape = m_masks[static_cast<std::size_t>(level)];
    // Brings pixels at the inner level back to the outer one. An inverted mask needs no shape for
    // this: its inside already holds the outer level, so lowering the rest of the screen is
    // enough.
    if (shape.inverted)
        StencilScreen(level + 1, false);
    else
        StencilShape(shape.texture, shape.vertices, shape.indices, level + 1, false);
    m_maskDepth = level;
    // StencilShape left its own test and operation set, so the outer mask's test has to be
    // restored.
    ApplyStencilTest();
}

} // namespace engine
