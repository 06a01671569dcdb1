/*
 * Builds a framebuffer from a colour texture, which can be sampled later, and a depth-stencil
 * renderbuffer. Bind remembers the framebuffer in use and Unbind returns to it; one name is
 * remembered, so the two calls go in pairs. ReadPixels works whether or not the target is bound.
 * The GL context must be current for all of it, the destructor included.
 */
#include "engine/render/RenderTarget.h"

#include "engine/core/Log.h"

#include <GLES3/gl3.h>

namespace engine {

RenderTarget::RenderTarget(int width, int height) : m_width(width), m_height(height)
{
    // Remembered so that making a target does not redirect the caller's drawing.
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glGenTextures(1, &m_color);
    glBindTexture(GL_TEXTURE_2D, m_color);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // GL's default minifying filter expects mipmaps; with only level 0 present the texture would
    // be incomplete when sampled.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenRenderbuffers(1, &m_depthStencil);
    glBindRenderbuffer(GL_RENDERBUFFER, m_depthStencil);
    // One packed buffer serves as both depth and stencil through the combined attachment below.
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
    glGenFramebuffers(1, &m_framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_color, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, m_depthStencil);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        Log::Error("Offscreen target {}x{} is incomplete", width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
}

RenderTarget::~RenderTarget()
{
    glDeleteFramebuffers(1, &m_framebuffer);
    glDeleteRenderbuffers(1, &m_depthStencil);
    glDeleteTextures(1, &m_color);
}

void RenderTarget::Bind()
{
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &m_previous);
    glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
    glViewport(0, 0, m_width, m_height);
}

void RenderTarget::Unbind()
{
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(m_previous));
}

PixelImage RenderTarget::ReadPixels() const
{
    GLint previous = 0;
    // Only the read binding is changed and restored, so drawing continues where it was.
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &previous);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_framebuffer);
    PixelImage image{m_width, m_height,
                     std::vector<std::uint8_t>(static_cast<std::size_t>(m_width) * m_height * 4)};
    std::vector<std::uint8_t> rows(image.rgba.size());
    // RGBA rows are whole multiples of 4 bytes, so this alignment adds no gaps between them.
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, m_width, m_height, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(previous));
    const std::size_t stride = static_cast<std::size_t>(m_width) * 4;
    for (int y = 0; y < m_height; ++y) {
        // GL returns the bottom row first: with a height of 3, output row 0 comes from row 2.
        const std::uint8_t* source = &rows[static_cast<std::size_t>(m_height - 1 - y) * stride];
        std::uint8_t* target = &image.rgba[static_cast<std::size_t>(y) * stride];
        for (std::size_t i = 0; i < stride; i += 4) {
            // Colours are divided by alpha to make them straight, with alpha / 2 added for
            // rounding: 64 at alpha 128 gives (16320 + 64) / 128 = 128. Zero alpha gives black
            // instead of a division by zero, and the cap holds colours greater than their alpha at
            // 255.
            const unsigned alpha = source[i + 3];
            for (int c = 0; c < 3; ++c)
                target[i + c] = alpha ? static_cast<std::uint8_t>(
                                            std::min(255u, (source[i + c] * 255u + alpha / 2) / alpha))
                                      : 0;
            target[i + 3] = static_cast<std::uint8_t>(alpha);
        }
    }
    return image;
}

} // namespace engine
