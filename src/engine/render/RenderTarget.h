#pragma once

#include "engine/render/PngFile.h"

#include <cstdint>
#include <string>

namespace engine {

// An offscreen framebuffer with a stencil, to draw into without a window: tests and
// tools take pictures with it, and post-processing draws the frame through one.
class RenderTarget
{
public:
    RenderTarget(int width, int height);
    ~RenderTarget();
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    std::uint32_t ColorTexture() const { return m_color; }

    // Draws go here until Unbind, which restores the framebuffer bound before.
    void Bind();
    void Unbind();

    // What was drawn, straight alpha, rows from the top.
    PixelImage ReadPixels() const;
    bool SavePng(const std::string& path) const { return WritePng(path, ReadPixels()); }

private:
    int m_width;
    int m_height;
    std::uint32_t m_framebuffer = 0;
    std::uint32_t m_color = 0;
    std::uint32_t m_depthStencil = 0;
    int m_previous = 0;
};

} // namespace engine
