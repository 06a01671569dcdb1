/*
 * Finds a file by name under a root folder and reads it as text. Find tries the name in the root
 * itself, then, for a name without a slash, in each direct subfolder, with FindIn trying the
 * extensions at each place. Each set remembers the one current before it, and puts it back if it
 * is still current when it ends.
 */
#include "engine/assets/PackedResources.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <vector>

namespace engine {
namespace {

PackedResources*& CurrentResources()
{
    static PackedResources* current = nullptr;
    return current;
}

// Tried in this order: the name as given comes first, and "a.json" wins over "a.png".
constexpr std::string_view kExtensions[] = {"", ".json", ".csv", ".txt", ".png", ".ogg", ".ttf"};

} // namespace

PackedResources::PackedResources(std::filesystem::path root)
    : m_root(std::move(root)), m_previous(CurrentResources())
{
    CurrentResources() = this;
}

PackedResources::~PackedResources()
{
    if (CurrentResources() == this)
        CurrentResources() = m_previous;
}

PackedResources* PackedResources::Current()
{
    return CurrentResources();
}

std::optional<std::filesystem::path> PackedResources::FindIn(const std::filesystem::path& folder,
                                                             std::string_view name) const
{
    std::error_code error;
    for (std::string_view extension : kExtensions) {
        std::filesystem::path candidate = folder / name;
        candidate += extension;
        if (std::filesystem::is_regular_file(candidate, error))
            return candidate;
    }
    return std::nullopt;
}

std::optional<std::filesystem::path> PackedResources::Find(std::string_view name) const
{
    if (name.empty() || name.find("..") != std::string_view::npos)
        return std::nullopt;
    if (auto found = FindIn(m_root, name))
        return found;
    if (name.find('/') != std::string_view::npos)
        return std::nullopt;
    std::vector<std::filesystem::path> folders;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(m_root, error))
        if (entry.is_directory(error))
            folders.push_back(entry.path());
    // The iterator promises no order; sorting makes the same folder win each time when two hold
    // the name.
    std::sort(folders.begin(), folders.end());
    for (const auto& folder : folders)
        if (auto found = FindIn(folder, name))
            return found;
    return std::nullopt;
}

std::optional<std::string> PackedResources::ReadText(std::string_view name) const
{
    const auto path = Find(name);
    if (!path)
        return std::nullopt;
    std::ifstream file(*path, std::ios::binary);
    if (!file)
        return std::nullopt;
    std::ostringstream text;
    // An empty file gives an empty string, not none.
    text << file.rdbuf();
    return text.str();
}

} // namespace engine
