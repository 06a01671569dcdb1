#pragma once

#include "engine/core/Scene.h"
#include "engine/render/SpriteAtlas.h"

#include <filesystem>
#include <memory>
#include <string_view>

namespace engine {
struct Sprite;
}

namespace morsel::kit {

// The pictures that screens are built from (interface pieces, icons, type marks,
// rarity patterns, particles, the title), read at once when the scene is built and
// packed into one atlas so that a screen draws in few batches. Names are the file's
// address without its extension: "UI/panel", "Icons/shop".
class InterfaceSprites final : public engine::SceneSystem
{
public:
    explicit InterfaceSprites(engine::Scene& scene);

    // Reads the folders under an assets folder; false, with a log line, when a
    // folder cannot be read.
    bool Load(const std::filesystem::path& assets);
    // The sprite of that name; null, logged once, when there is none.
    std::shared_ptr<engine::Sprite> Get(std::string_view name) const;

    static InterfaceSprites& Current();

private:
    engine::SpriteAtlas m_atlas;
    mutable std::vector<std::string> m_reported;
};

} // namespace morsel::kit
