#include "engine/render/SpriteAtlas.h"

#include "engine/render/RectPacker.h"

#include <algorithm>

namespace engine {

namespace {

struct PageBuild
{
    RectPacker packer;
    int usedHeight = 0;
    std::vector<std::uint8_t> pixels;
    std::vector<std::size_t> sprites;
};

// Copies the picture with its edge pixels repeated `padding` times around it.
void Blit(PageBuild& page, const PixelImage& image, glm::ivec2 corner, int padding)
{
    const int pageWidth = page.packer.Width();
    const int width = image.width + 2 * padding;
    const int height = image.height + 2 * padding;
    for (int y = 0; y < height; ++y) {
        const int sourceY = std::clamp(y - padding, 0, image.height - 1);
        for (int x = 0; x < width; ++x) {
            const int sourceX = std::clamp(x - padding, 0, image.width - 1);
            const auto* source = &image.rgba[(static_cast<std::size_t>(sourceY) * image.width + sourceX) * 4];
            auto* target =
                &page.pixels[(static_cast<std::size_t>(corner.y + y) * pageWidth + corner.x + x) * 4];
            std::copy(source, source + 4, target);
        }
    }
}

} // namespace

SpriteAtlas SpriteAtlas::Pack(std::vector<AtlasEntry> entries, const AtlasOptions& options)
{
    std::vector<std::size_t> order(entries.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return entries[a].image.height > entries[b].image.height;
    });

    std::vector<PageBuild> pages;
    std::vector<glm::ivec2> corners(entries.size());
    for (std::size_t index : order) {
        const PixelImage& image = entries[index].image;
        const int width = image.width + 2 * options.padding;
        const int height = image.height + 2 * options.padding;
        std::optional<glm::ivec2> corner;
        PageBuild* page = nullptr;
        for (auto& candidate : pages) {
            corner = candidate.packer.Insert(width, height);
            if (corner) {
                page = &candidate;
                break;
            }
        }
        if (!page) {
            // A picture larger than a page gets a page of its own size.
            const int pageWidth = std::max(options.pageSize, width);
            const int pageHeight = std::max(options.pageSize, height);
            pages.push_back({RectPacker(pageWidth, pageHeight), 0, {}, {}});
            page = &pages.back();
            page->pixels.resize(static_cast<std::size_t>(pageWidth) * pageHeight * 4);
            corner = page->packer.Insert(width, height);
        }
        corners[index] = *corner;
        page->usedHeight = std::max(page->usedHeight, corner->y + height);
        page->sprites.push_back(index);
        Blit(*page, image, *corner, options.padding);
    }

    SpriteAtlas atlas;
    atlas.m_sprites.resize(entries.size());
    for (auto& page : pages) {
        const int width = page.packer.Width();
        page.pixels.resize(static_cast<std::size_t>(width) * page.usedHeight * 4);
        auto texture = Texture::FromPixels(width, page.usedHeight, std::move(page.pixels), options.texture);
        for (std::size_t index : page.sprites) {
            AtlasEntry& entry = entries[index];
            auto sprite = std::make_shared<Sprite>();
            sprite->name = std::move(entry.name);
            sprite->texture = texture;
            const glm::ivec2 corner = corners[index] + glm::ivec2(options.padding);
            sprite->region = {static_cast<float>(corner.x),
                              static_cast<float>(page.usedHeight - corner.y - entry.image.height),
                              static_cast<float>(entry.image.width), static_cast<float>(entry.image.height)};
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
