#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct TextureOptions
{
    bool mipmaps = true;
    bool repeat = false;        // for tiled images and scrolling patterns
    bool smooth = true;         // linear filtering
    bool premultiplied = false; // whether the given rgb is already multiplied by alpha
};

// An RGBA image. The pixels stay on the CPU until the renderer first draws it, so a
// scene that never draws (tests, headless play) never needs a GPU.
class Texture
{
public:
    // RGBA8 rows from the top, straight unless the options say premultiplied; the
    // texture keeps them premultiplied, which is how the renderer blends.
    static std::shared_ptr<Texture> FromPixels(int width, int height, std::vector<std::uint8_t> rgba,
                                               TextureOptions options = {});
    // Decodes a PNG; null (with a log line) when it cannot.
    static std::shared_ptr<Texture> FromPngFile(const std::string& path, TextureOptions options = {});

    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    const TextureOptions& Options() const { return m_options; }
    // Premultiplied RGBA8, rows from the top.
    const std::vector<std::uint8_t>& Pixels() const { return m_pixels; }
    // Replaces a region, for atlases that grow (glyphs); y from the top. The rgba
    // follow the texture's premultiplied option.
    void Update(int x, int y, int width, int height, const std::uint8_t* rgba);
    // Makes the texture larger in place, keeping its pixels at the top left and
    // clearing the rest, so whoever holds it keeps a valid texture.
    void Resize(int width, int height);

    // Renderer side: the GL name, uploaded (or re-uploaded after Update) on demand.
    // Zero while no renderer lives.
    std::uint32_t GpuHandle() const;

private:
    Texture(int width, int height, std::vector<std::uint8_t> rgba, TextureOptions options);

    int m_width = 0;
    int m_height = 0;
    TextureOptions m_options;
    std::vector<std::uint8_t> m_pixels;
    mutable std::uint32_t m_gpuHandle = 0;
    mutable std::uint32_t m_gpuGeneration = 0;
    mutable bool m_gpuStale = true;
    mutable bool m_gpuResized = false;
};

} // namespace engine
