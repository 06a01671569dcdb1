/*
 * Holds an image's pixels on the CPU and copies them to an OpenGL texture when GpuHandle is asked
 * for its name. The factories differ in the source: pixels given at once, a reloader that makes
 * them at upload, or a painter that writes regions straight to the GPU. Update and Resize change
 * the CPU copy and set flags, and the next GpuHandle call acts on them. The stored context
 * generation tells whether the GL name still exists.
 */
#include "engine/render/Texture.h"

#include "engine/render/GpuContext.h"
#include "engine/render/PngFile.h"

#include <GLES3/gl3.h>
#include <algorithm>
#include <cstring>

namespace engine {

namespace {
// Adding 127 before the division rounds to the nearest value: 201 at alpha 128 gives 25855 / 255 =
// 101, where plain division would give 100. Opaque pixels come out unchanged. A second pass over
// the same pixels would darken them again, so each buffer must go through once.
void Premultiply(std::uint8_t* rgba, std::size_t pixels)
{
    for (std::size_t i = 0; i < pixels; ++i, rgba += 4) {
        const unsigned alpha = rgba[3];
        for (int c = 0; c < 3; ++c)
            rgba[c] = static_cast<std::uint8_t>((rgba[c] * alpha + 127) / 255);
    }
}
} // namespace

Texture::Texture(int width, int height, TextureOptions options)
    : m_width(width), m_height(height), m_options(options)
{
}

void Texture::TakePixels(std::vector<std::uint8_t> rgba) const
{
    m_pixels = std::move(rgba);
    // The upload reads exactly this many bytes. A short or empty vector is filled up with zeros,
    // which is how GlyphAtlas gets a clear texture from {}; a longer one is cut.
    m_pixels.resize(static_cast<std::size_t>(m_width) * m_height * BytesPerPixel());
    if (!m_options.premultiplied && !m_options.singleValue)
        Premultiply(m_pixels.data(), m_pixels.size() / 4);
}

std::shared_ptr<Texture> Texture::FromPixels(int width, int height, std::vector<std::uint8_t> rgba,
                                             TextureOptions options)
{
    // The constructor is private, so std::make_shared cannot reach it.
    std::shared_ptr<Texture> texture(new Texture(width, height, options));
    texture->TakePixels(std::move(rgba));
    return texture;
}

std::shared_ptr<Texture> Texture::FromReloader(int width, int height, Reloader reload, TextureOptions options)
{
    // The reloader does not run here. The pixels stay empty, which is what makes GpuHandle call
    // it.
    std::shared_ptr<Texture> texture(new Texture(width, height, options));
    texture->m_reload = std::move(reload);
    return texture;
}

std::shared_ptr<Texture> Texture::FromPainter(int width, int height, Painter painter, TextureOptions options)
{
    std::shared_ptr<Texture> texture(new Texture(width, height, options));
    texture->m_painter = std::move(painter);
    return texture;
}

std::shared_ptr<Texture> Texture::FromPngFile(const std::string& path, TextureOptions options)
{
    auto image = ReadPng(path);
    if (!image)
        return nullptr;
    // PNG stores straight alpha, so whatever the caller set, the colours still have to be
    // multiplied.
    options.premultiplied = false;
    return FromPixels(image->width, image->height, std::move(image->rgba), options);
}

Texture::~Texture()
{
    // After a context change the same number may name another texture, so only a name from the
    // living context is deleted.
    if (m_gpuHandle && m_gpuGeneration == GpuContext::Generation()) {
        const GLuint name = m_gpuHandle;
        glDeleteTextures(1, &name);
    }
}

// Needs the pixels on the CPU and a region that lies inside the texture. The source rows are
// packed without gaps, and only the copy is premultiplied, never the caller's data.
void Texture::Update(int x, int y, int width, int height, const std::uint8_t* rgba)
{
    const std::size_t bytes = BytesPerPixel();
    for (int row = 0; row < height; ++row) {
        std::uint8_t* target = &m_pixels[(static_cast<std::size_t>(y + row) * m_width + x) * bytes];
        std::memcpy(target, rgba + static_cast<std::size_t>(row) * width * bytes,
                    static_cast<std::size_t>(width) * bytes);
        if (!m_options.premultiplied && !m_options.singleValue)
            Premultiply(target, static_cast<std::size_t>(width));
    }
    // The whole texture is sent again at the next GpuHandle, so several updates before a draw cost
    // one upload.
    m_gpuStale = true;
}

void Texture::Resize(int width, int height)
{
    const std::size_t bytes = BytesPerPixel();
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * bytes);
    const int rows = std::min(height, m_height);
    const std::size_t rowBytes = static_cast<std::size_t>(std::min(width, m_width)) * bytes;
    // Rows are copied one by one because their start moves with the width: going from 2 to 4 RGBA
    // pixels, row 1 moves from byte 8 to byte 16. The new vector starts zeroed, so the added area
    // is clear.
    for (int row = 0; row < rows; ++row)
        std::memcpy(&pixels[static_cast<std::size_t>(row) * width * bytes],
                    &m_pixels[static_cast<std::size_t>(row) * m_width * bytes], rowBytes);
    m_pixels = std::move(pixels);
    m_width = width;
    m_height = height;
    m_gpuStale = true;
    // glTexSubImage2D cannot change a texture's size, so this makes GpuHandle allocate storage
    // again under the same name.
    m_gpuResized = true;
}

// Relies on GpuHandle having bound the texture, allocated its storage and set the unpack
// alignment.
void Texture::PaintOnGpu() const
{
    const GLenum format = m_options.singleValue ? GL_RED : GL_RGBA;
    const std::size_t bytes = BytesPerPixel();
    // Cleared a band at a time: the driver's storage starts undefined, and the gaps
    // between regions reach the smaller mip levels.
    constexpr int kClearRows = 64;
    const std::vector<std::uint8_t> clear(static_cast<std::size_t>(m_width) * kClearRows * bytes);
    // The last band is cut to fit: a height of 150 is cleared as 64, 64 and 22 rows.
    for (int y = 0; y < m_height; y += kClearRows)
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, y, m_width, std::min(kClearRows, m_height - y), format,
                        GL_UNSIGNED_BYTE, clear.data());
    m_painter([&](int x, int y, int width, int height, std::vector<std::uint8_t>& rgba) {
        if (!m_options.premultiplied && !m_options.singleValue)
            Premultiply(rgba.data(), static_cast<std::size_t>(width) * height);
        // GL has read the rows by the time this returns, so the painter may reuse its buffer for
        // the next region.
        glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, format, GL_UNSIGNED_BYTE, rgba.data());
    });
}

std::uint32_t Texture::GpuHandle() const
{
    const std::uint32_t generation = GpuContext::Generation();
    if (generation == 0)
        return 0;
    if (m_gpuGeneration != generation) {
        // Made in a context that is gone: its name died with it.
        m_gpuHandle = 0;
        m_gpuGeneration = generation;
        m_gpuStale = true;
    }
    if (!m_gpuStale)
        return m_gpuHandle;
    // Pixels still held win over the reloader, so a texture given both uses its own pixels for the
    // first upload.
    if (m_pixels.empty() && m_reload)
        TakePixels(m_reload());
    const bool painted = m_pixels.empty() && m_painter;

    GLuint name = m_gpuHandle;
    const bool fresh = name == 0;
    if (fresh)
        glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    const GLenum format = m_options.singleValue ? GL_RED : GL_RGBA;
    // Single-value rows are packed to the byte. At a width of 5, an alignment of 4 would make GL
    // step 8 bytes a row.
    glPixelStorei(GL_UNPACK_ALIGNMENT, m_options.singleValue ? 1 : 4);
    if (fresh || m_gpuResized) {
        // A null pointer allocates the storage without filling it; PaintOnGpu does that below.
        glTexImage2D(GL_TEXTURE_2D, 0, m_options.singleValue ? GL_R8 : GL_RGBA8, m_width, m_height, 0, format,
                     GL_UNSIGNED_BYTE, painted ? nullptr : m_pixels.data());
        if (m_options.singleValue)
            for (const GLenum channel :
                 {GL_TEXTURE_SWIZZLE_R, GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A})
                glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
        const GLint wrap = m_options.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
        const GLint magnify = m_options.smooth ? GL_LINEAR : GL_NEAREST;
        // Without mipmaps the filter must not name a mip level, or GL treats the texture as
        // incomplete.
        const GLint minify = !m_options.mipmaps ? magnify
                             : m_options.smooth ? GL_LINEAR_MIPMAP_LINEAR
                                                : GL_NEAREST_MIPMAP_NEAREST;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magnify);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minify);
    } else if (!painted) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, m_width, m_height, format, GL_UNSIGNED_BYTE, m_pixels.data());
    }
    if (painted)
        PaintOnGpu();
    // The uploads write level 0 alone, so the smaller levels are rebuilt after each one.
    if (m_options.mipmaps)
        glGenerateMipmap(GL_TEXTURE_2D);
    m_gpuHandle = name;
    m_gpuStale = false;
    m_gpuResized = false;
    // Swapping with an empty vector gives the memory back, which clear() need not do. The
    // emptiness also triggers the reload in a new context.
    if (m_reload)
        std::vector<std::uint8_t>().swap(m_pixels); // the driver keeps its own copy
    return m_gpuHandle;
}

} // namespace engine
