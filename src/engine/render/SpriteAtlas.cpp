#include "engine/render/SpriteAtlas.h"

#include "engine/render/RectPacker.h"

#include <algorithm>

namespace engine {

namespace {

struct PagePlan
{
    RectPacker packer;
    int usedWidth = 0;
    int usedHeight = 0;
    std::vector<std::size_t> sprites;
};

struct Layout
{
    std::vector<PagePlan> pages;
    std::vector<glm::ivec2> corners;
    std::vector<std::size_t> pageOf;
};

// Places the padded sizes, tallest first, on pages `width` wide and at most
// `maxHeight` high; a picture larger than that gets a page of its own size. Each
// page is then only as wide and high as it is filled.
Layout Plan(const std::vector<glm::ivec2>& sizes, const std::vector<std::size_t>& order, int width,
            int maxHeight)
{
    Layout layout;
    layout.corners.resize(sizes.size());
    layout.pageOf.resize(sizes.size());
    for (std::size_t index : order) {
        const glm::ivec2 size = sizes[index];
        std::optional<glm::ivec2> corner;
        std::size_t page = 0;
        for (; page < layout.pages.size() && !corner; ++page)
            corner = layout.pages[page].packer.Insert(size.x, size.y);
        if (corner) {
            --page;
        } else {
            layout.pages.push_back(
                {RectPacker(std::max(width, size.x), std::max(maxHeight, size.y)), 0, 0, {}});
            corner = layout.pages.back().packer.Insert(size.x, size.y);
        }
        PagePlan& plan = layout.pages[page];
        plan.usedWidth = std::max(plan.usedWidth, corner->x + size.x);
        plan.usedHeight = std::max(plan.usedHeight, corner->y + size.y);
        plan.sprites.push_back(index);
        layout.corners[index] = *corner;
        layout.pageOf[index] = page;
    }
    return layout;
}

// Copies the picture with its edge pixels repeated `padding` times around it.
void Blit(std::vector<std::uint8_t>& pixels, int pageWidth, const PixelImage& image, glm::ivec2 corner,
          int padding)
{
    const int width = image.width + 2 * padding;
    const int height = image.height + 2 * padding;
    for (int y = 0; y < height; ++y) {
        const int sourceY = std::clamp(y - padding, 0, image.height - 1);
        for (int x = 0; x < width; ++x) {
            const int sourceX = std::clamp(x - padding, 0, image.width - 1);
            const auto* source = &image.rgba[(static_cast<std::size_t>(sourceY) * image.width + sourceX) * 4];
            auto* target = &pixels[(static_cast<std::size_t>(corner.y + y) * pageWidth + corner.x + x) * 4];
            std::copy(source, source + 4, target);
        }
    }
}

// Builds a page again from the files its pictures came from, for a texture that
// dropped its pixels once the GPU had them.
Texture::Reloader PageReloader(glm::ivec2 pageSize, std::vector<std::pair<std::string, glm::ivec2>> sources,
                               int padding)
{
    return [pageSize, sources = std::move(sources), padding] {
        std::vector<std::uint8_t> pixels(static_cast<std::size_t>(pageSize.x) * pageSize.y * 4);
        for (const auto& [path, corner] : sources)
            if (auto image = ReadPng(path))
                Blit(pixels, pageSize.x, *image, corner, padding);
        return pixels;
    };
}

// Paints a page from the files its pictures came from, one padded picture at a time,
// for a page known only by the sizes of its pictures.
Texture::Painter PagePainter(std::vector<std::pair<std::string, glm::ivec2>> sources, int padding)
{
    return [sources = std::move(sources), padding](const Texture::PaintRegion& paint) {
        for (const auto& [path, corner] : sources)
            if (auto image = ReadPng(path)) {
                const int width = image->width + 2 * padding;
                const int height = image->height + 2 * padding;
                std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * 4);
                Blit(pixels, width, *image, {0, 0}, padding);
                image.reset(); // copied: only the padded picture is held while it is painted
                paint(corner.x, corner.y, width, height, pixels);
            }
    };
}

} // namespace

SpriteAtlas SpriteAtlas::Pack(std::vector<AtlasEntry> entries, const AtlasOptions& options)
{
    std::vector<std::size_t> order(entries.size());
    std::vector<glm::ivec2> sizes(entries.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        order[i] = i;
        sizes[i] = glm::ivec2(entries[i].image.width, entries[i].image.height) + 2 * options.padding;
    }
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return entries[a].image.height > entries[b].image.height;
    });
    const Layout layout = Plan(sizes, order, options.pageSize, options.pageSize);

    SpriteAtlas atlas;
    atlas.m_sprites.resize(entries.size());
    for (const auto& page : layout.pages) {
        const int width = page.usedWidth;
        const int height = page.usedHeight;
        std::vector<std::pair<std::string, glm::ivec2>> sources;
        bool decoded = true;
        for (std::size_t index : page.sprites) {
            sources.emplace_back(entries[index].source, layout.corners[index]);
            decoded = decoded && !entries[index].image.rgba.empty();
        }
        const bool reloadable = std::all_of(sources.begin(), sources.end(),
                                            [](const auto& source) { return !source.first.empty(); });
        std::shared_ptr<Texture> texture;
        if (decoded) {
            std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * 4);
            for (std::size_t index : page.sprites)
                Blit(pixels, width, entries[index].image, layout.corners[index], options.padding);
            texture = Texture::FromPixels(width, height, std::move(pixels), options.texture);
            if (reloadable)
                texture->SetReloader(PageReloader({width, height}, std::move(sources), options.padding));
        } else {
            // Sizes only: the page is painted from its files when first drawn.
            texture = Texture::FromPainter(width, height, PagePainter(std::move(sources), options.padding),
                                           options.texture);
        }
        for (std::size_t index : page.sprites) {
            AtlasEntry& entry = entries[index];
            entry.image = {}; // copied into the page: let it go before the next page is made
            auto sprite = std::make_shared<Sprite>();
            sprite->name = std::move(entry.name);
            sprite->texture = texture;
            const glm::ivec2 corner = layout.corners[index] + glm::ivec2(options.padding);
            const glm::ivec2 size = sizes[index] - 2 * options.padding;
            sprite->region = {static_cast<float>(corner.x), static_cast<float>(height - corner.y - size.y),
                              static_cast<float>(size.x), static_cast<float>(size.y)};
            sprite->border = entry.border;
            sprite->pixelsPerUnit = entry.pixelsPerUnit;
            atlas.m_sprites[index] = std::move(sprite);
        }
        atlas.m_pages.push_back(std::move(texture));
    }
    return atlas;
}

std::shared_ptr<Sprite> SpriteAtlas::Find(std::string_view name) const
{
    for (const auto& sprite : m_sprites)
        if (sprite->name == name)
            return sprite;
    return nullptr;
}

} // namespace engine
