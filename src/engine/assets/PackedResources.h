#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The read-only files packed with the game, found by name: "Data/clients" is
// Data/clients.json, and a name without a folder is looked for in each folder
// of the root ("SoundIds" is Ids/SoundIds.json).
class PackedResources
{
public:
    explicit PackedResources(std::filesystem::path root);
    ~PackedResources();
    PackedResources(const PackedResources&) = delete;
    PackedResources& operator=(const PackedResources&) = delete;

    // The last set made that is still alive, for game code.
    static PackedResources* Current();

    const std::filesystem::path& Root() const { return m_root; }
    std::optional<std::filesystem::path> Find(std::string_view name) const;
    // A resource's text; none when it is missing (the caller says what that means).
    std::optional<std::string> ReadText(std::string_view name) const;

private:
    std::optional<std::filesystem::path> FindIn(const std::filesystem::path& folder,
                                                std::string_view name) const;

    std::filesystem::path m_root;
    PackedResources* m_previous = nullptr;
};

} // namespace engine
