/*
 * Gathers the interface pictures of a fixed set of folders into one atlas and serves them by name.
 * Load must succeed before Get can find anything; until then the atlas is empty and each lookup
 * gives null.
 */
#include "scene/kit/InterfaceSprites.h"

#include "engine/core/Log.h"
#include "engine/render/PngFile.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>

namespace morsel::kit {
namespace {

// A folder's name is also the first part of its sprites' names, so renaming one changes every
// lookup into it.
constexpr const char* kFolders[] = {"UI", "Icons", "Types", "Rarity", "Particles", "Title"};

// Nine-slice borders of the interface pieces, [left, bottom, right, top] in pixels.
std::unordered_map<std::string, glm::vec4> ReadSlices(const std::filesystem::path& file)
{
    std::unordered_map<std::string, glm::vec4> slices;
    std::ifstream input(file);
    // A missing file is accepted silently and means that no picture has a border; only a file with
    // unusable content is logged.
    if (!input)
        return slices;
    // Exceptions are turned off, so malformed text yields a discarded value. That is not an object
    // either, and falls into the same branch as JSON of the wrong shape.
    const auto json = nlohmann::json::parse(input, nullptr, false);
    if (!json.is_object()) {
        engine::Log::Error("{} is not a table of slices", file.string());
        return slices;
    }
    for (const auto& [name, border] : json.items())
        if (border.is_array() && border.size() == 4)
            slices[name] = {border[0].get<float>(), border[1].get<float>(), border[2].get<float>(),
                            border[3].get<float>()};
    return slices;
}

} // namespace

InterfaceSprites::InterfaceSprites(engine::Scene&) {}

InterfaceSprites& InterfaceSprites::Current()
{
    // Needs a current scene, since the pointer is used without a check.
    return engine::Scene::Current()->System<InterfaceSprites>();
}

bool InterfaceSprites::Load(const std::filesystem::path& assets)
{
    const auto slices = ReadSlices(assets / "UI" / "slices.json");
    std::vector<engine::AtlasEntry> entries;
    for (const char* folder : kFolders) {
        std::error_code error;
        std::vector<std::filesystem::path> files;
        // With the error code passed in, a folder that cannot be opened gives an empty loop
        // instead of an exception, which is why the error is checked after it.
        for (const auto& entry : std::filesystem::directory_iterator(assets / folder, error))
            if (entry.path().extension() == ".png")
                files.push_back(entry.path());
        if (error) {
            engine::Log::Error("cannot read the pictures in {}: {}", (assets / folder).string(),
                               error.message());
            // Leaves before m_atlas is assigned, so a failed load keeps whatever atlas was there.
            return false;
        }
        // Directories are listed in no set order; sorting gives the packer the same sequence for
        // the same files.
        std::sort(files.begin(), files.end());
        for (const auto& file : files) {
            // Only the size: the page reads its pictures when first drawn, so that they are
            // never all decoded at once beside the page they make.
            auto image = engine::ReadPngSize(file.string());
            // An unreadable picture does not fail the load. It is simply absent, and shows up in
            // the log when a screen asks for it.
            if (!image)
                continue;
            const std::string stem = file.stem().string();
            engine::AtlasEntry entry{.name = std::string(folder) + "/" + stem,
                                     .image = std::move(*image),
                                     .source = file.string()};
            // Borders are keyed by the bare file name, so without this test an icon that shares
            // its name with a UI piece would take that piece's border.
            if (std::string_view(folder) == "UI")
                if (auto found = slices.find(stem); found != slices.end())
                    entry.border = found->second;
            entries.push_back(std::move(entry));
        }
    }
    m_atlas = engine::SpriteAtlas::Pack(std::move(entries));
    return true;
}

std::shared_ptr<engine::Sprite> InterfaceSprites::Get(std::string_view name) const
{
    if (auto sprite = m_atlas.Find(name))
        return sprite;
    // Remembers the names already reported, so a screen that keeps asking for a missing picture
    // logs it once. The list is mutable because Get is const.
    if (std::find(m_reported.begin(), m_reported.end(), name) == m_reported.end()) {
        m_reported.emplace_back(name);
        engine::Log::Error("the interface has no picture \"{}\"", name);
    }
    return nullptr;
}

} // namespace morsel::kit
