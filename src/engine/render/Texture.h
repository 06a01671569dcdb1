#pragma once

#include <cstdint>
#include <functional>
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
    // One byte a pixel, drawn as (v, v, v, v): white premultiplied by v, a quarter of
    // the memory of the same picture in RGBA. For distance-field glyphs.
    bool singleValue = false;
};

// An RGBA image. The pixels stay on the CPU until the renderer first draws it, so a
// scene that never draws (tests, headless play) never needs a GPU.
class Texture
{
public:
    // Makes the pixels again, in the layout given at creation (straight unless the
    // options say premultiplied).
    using Reloader = std::function<std::vector<std::uint8_t>()>;
    // Takes one region of a texture being painted: its place (y from the top) and
    // its rows, in the layout given at creation; it may change them.
    using PaintRegion =
        std::function<void(int x, int y, int width, int height, std::vector<std::uint8_t>& rgba)>;
    // Makes the pixels a region at a time, so that no copy of the whole texture is
    // ever held: what no region covers stays clear.
    using Painter = std::function<void(const PaintRegion& paint)>;

    // RGBA8 rows from the top, straight unless the options say premultiplied; the
    // texture keeps them premultiplied, which is how the renderer blends.
    static std::shared_ptr<Texture> FromPixels(int width, int height, std::vector<std::uint8_t> rgba,
                                               TextureOptions options = {});
    // A texture whose pixels are made only when it is first uploaded.
    static std::shared_ptr<Texture> FromReloader(int width, int height, Reloader reload,
                                                 TextureOptions options = {});
    // The same, painted straight into the GPU's copy a region at a time (again for a
    // new context). Its pixels are never held on the CPU. Not for Update or Resize.
    static std::shared_ptr<Texture> FromPainter(int width, int height, Painter painter,
                                                TextureOptions options = {});
    // Decodes a PNG; null (with a log line) when it cannot.
    static std::shared_ptr<Texture> FromPngFile(const std::string& path, TextureOptions options = {});

    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    const TextureOptions& Options() const { return m_options; }
    // Premultiplied RGBA8 (or single values), rows from the top; empty for a reloadable texture but
    // between its making (if given pixels) and its upload.
    const std::vector<std::uint8_t>& Pixels() const { return m_pixels; }
    // Lets the texture drop its pixels once the GPU has them, since it can make them
    // again for a new context. Not for textures changed with Update or Resize.
    void SetReloader(Reloader reload) { m_reload = std::move(reload); }
    // Replaces a region, for atlases that grow (glyphs); y from the top. The rgba
    // follow the texture's premultiplied option (one value a pixel if single-valued).
    void Update(int x, int y, int width, int height, const std::uint8_t* rgba);
    // Makes the texture larger in place, keeping its pixels at the top left and
    // clearing the rest, so whoever holds it keeps a valid texture.
    void Resize(int width, int height);

    // Renderer side: the GL name, uploaded (or re-uploaded after Update) on demand.
    // Zero while no renderer lives.
    std::uint32_t GpuHandle() const;

private:
    Texture(int width, int height, TextureOptions options);
    // Keeps the pixels premultiplied and of the texture's size.
    void TakePixels(std::vector<std::uint8_t> rgba) const;
    // Clears the bound GPU texture, then lets the painter fill it.
    void PaintOnGpu() const;
    std::size_t BytesPerPixel() const { return m_options.singleValue ? 1 : 4; }

    int m_width = 0;
    int m_height = 0;
    TextureOptions m_options;
    mutable std::vector<std::uint8_t> m_pixels;
    Reloader m_reload;
    Painter m_painter;
    mutable std::uint32_t m_gpuHandle = 0;
    mutable std::uint32_t m_gpuGeneration = 0;
    mutable bool m_gpuStale = true;
    mutable bool m_gpuResized = false;
};

} // namespace engine
