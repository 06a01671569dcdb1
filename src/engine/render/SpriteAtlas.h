#pragma once

#include "engine/render/PngFile.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct AtlasEntry
{
    std::string name;
    PixelImage image;    // may hold only the size, when a source is given
    glm::vec4 border{0}; // left, bottom, right, top, in pixels
    float pixelsPerUnit = 1;
    // The file the picture came from, if any: a page whose pictures all have one lets
    // go of its pixels once uploaded and reads them again should the GPU lose them.
    std::string source{};
};

struct AtlasOptions
{
    int pageSize = 2048;
    int padding = 2; // edge pixels repeated around each picture, so filtering never reads a neighbour
    TextureOptions texture;
};

// The pictures of one asset group packed into as few pages as they fit in, so an
// interface built from them draws in few batches. Each sprite points into its page.
// Pages are as wide and high as their pictures need. A page given only the sizes of
// its pictures reads them from their files the first time it is drawn.
class SpriteAtlas
{
public:
    static SpriteAtlas Pack(std::vector<AtlasEntry> entries, const AtlasOptions& options = {});

    const std::vector<std::shared_ptr<Texture>>& Pages() const { return m_pages; }
    const std::vector<std::shared_ptr<Sprite>>& Sprites() const { return m_sprites; }
    // The sprite of that name, or null.
    std::shared_ptr<Sprite> Find(std::string_view name) const;

private:
    std::vector<std::shared_ptr<Texture>> m_pages;
    std::vector<std::shared_ptr<Sprite>> m_sprites;
};

} // namespace engine
