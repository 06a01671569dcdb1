#pragma once

#include "engine/core/Scene.h"
#include "engine/text/Font.h"

#include <memory>
#include <string>
#include <unordered_map>

namespace engine {

// The scene's fonts, loaded once each from the assets folder's Fonts/.
class FontLibrary : public SceneSystem
{
public:
    static constexpr const char* kDefaultFont = "Quicksand-Bold";

    explicit FontLibrary(Scene& scene);

    // The folder that holds Fonts/; "assets" beside the working directory by default.
    void SetAssetsFolder(std::string folder) { m_folder = std::move(folder); }
    const std::string& AssetsFolder() const { return m_folder; }

    // The font of that file name without extension; null, logged, when it cannot load.
    std::shared_ptr<Font> Get(const std::string& name);
    std::shared_ptr<Font> Default() { return Get(kDefaultFont); }

private:
    std::string m_folder = "assets";
    std::unordered_map<std::string, std::shared_ptr<Font>> m_fonts;
};

} // namespace engine
