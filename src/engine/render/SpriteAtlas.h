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
    PixelImage image;
    glm::vec4 border{0}; // left, bottom, right, top, in pixels
    float pixelsPerUnit = 1;
};

struct AtlasOptions
{
    int pageSize = 2048;
    int padding = 2; // edge pixels repeated around each picture, so filtering never reads a neighbour
    TextureOptions texture;
};

// The pictures of one asset group packed into as few pages as they fit in, so an
// interface built from them draws in few batches. Each sprite points into its page.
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
