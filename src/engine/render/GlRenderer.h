#pragma once

#include "engine/render/DrawContext.h"
#include "engine/render/GpuContext.h"
#include "engine/render/PostProcess.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/ShaderProgram.h"
#include "engine/render/Texture.h"

#include <memory>
#include <vector>

namespace engine {

// Draws interface triangles with OpenGL ES 3 in as few calls as it can: one
// dynamic vertex buffer, a batch broken only when the texture, the shading or the
// stencil changes, premultiplied-alpha blending and nested stencil masks.
// Needs a current GL context for its whole life; what it draws is only pointed at,
// so textures must live until EndFrame.
class GlRenderer final : public DrawContext
{
public:
    GlRenderer();
    ~GlRenderer() override;
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    // A frame into the framebuffer bound now, of this size in pixels.
    void BeginFrame(int width, int height, glm::vec4 clearColor = {0, 0, 0, 1});
    // The same with the scene's choices of clear colour and finishing pass.
    void BeginFrame(int width, int height, const RenderSettings& settings);
    void EndFrame();
    void SetPostProcessing(bool enabled) { m_postProcessing = enabled; }
    // Where frames lie in the framebuffer, in pixels from its bottom left: a window
    // wider than the picture draws it in the middle, between bars.
    void SetOrigin(glm::ivec2 origin) { m_origin = origin; }
    bool PostProcessing() const { return m_postProcessing; }
    // GL draw calls since BeginFrame, mask shapes and the finishing pass included.
    int DrawCalls() const { return m_drawCalls; }
    // Kinds of mipmapped texture (clamped, repeating) whose level making the driver built at start.
    int PrimedMipmaps() const { return m_primedMipmaps; }

    void Triangles(const Texture* texture, Shading shading, std::span<const DrawVertex> vertices,
                   std::span<const std::uint16_t> indices) override;
    void BeginMask(const Texture* texture, std::span<const DrawVertex> vertices,
                   std::span<const std::uint16_t> indices, bool inverted) override;
    void EndMask() override;

private:
    struct GpuVertex
    {
        glm::vec2 position;
        glm::vec2 uv;
        glm::vec4 color;
        glm::vec4 params;
        float weight;
    };
    struct MaskShape
    {
        const Texture* texture = nullptr;
        std::vector<DrawVertex> vertices;
        std::vector<std::uint16_t> indices;
        bool inverted = false;
    };

    void PrimeMipmaps();
    void Append(std::span<const DrawVertex> vertices, std::span<const std::uint16_t> indices);
    void Flush();
    // Changes the stencil with a shape: only pixels at `level` are touched.
    void StencilShape(const Texture* texture, std::span<const DrawVertex> vertices,
                      std::span<const std::uint16_t> indices, int level, bool increment);
    void StencilScreen(int level, bool increment);
    void ApplyStencilTest();

    struct Program
    {
        explicit Program(int shading);
        ShaderProgram program;
        int viewport = -1;
    };
    // Binds the program of the batch's shading, if another is in use.
    void UseShading(int shading);

    GpuContext::Hold m_hold;                          // first in, last out
    std::vector<std::unique_ptr<Program>> m_programs; // by shading
    PostProcess m_post;
    std::shared_ptr<Texture> m_white;
    std::uint32_t m_vertexArray = 0;
    std::uint32_t m_vertexBuffer = 0;
    std::uint32_t m_indexBuffer = 0;
    int m_programInUse = -1;

    const Texture* m_batchTexture = nullptr;
    int m_batchShading = 0;
    std::vector<GpuVertex> m_vertices;
    std::vector<std::uint16_t> m_indices;
    std::vector<MaskShape> m_masks; // kept for their capacity; m_maskDepth are in use
    int m_maskDepth = 0;

    glm::vec2 m_size{1, 1};
    glm::ivec2 m_origin{0, 0};
    bool m_postProcessing = false;
    bool m_postActive = false;
    int m_drawCalls = 0;
    int m_primedMipmaps = 0;
};

} // namespace engine
