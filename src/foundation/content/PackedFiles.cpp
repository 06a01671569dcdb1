/*
 * Reads whole files from a configurable folder, held in a function-local static that is created on
 * first use.
 */
#include "foundation/content/PackedFiles.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace morsel {
namespace {

std::string& PackedFolder()
{
    static std::string folder = "assets";
    return folder;
}

} // namespace

std::optional<std::string> ReadPackedText(std::string_view path)
{
    // Binary mode keeps line endings as stored on every platform.
    std::ifstream file(std::filesystem::path(PackedFolder()) / path, std::ios::binary);
    if (!file)
        return std::nullopt;
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

void SetPackedFolder(std::string folder)
{
    PackedFolder() = std::move(folder);
}

} // namespace morsel
