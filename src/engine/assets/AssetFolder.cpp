/*
 * Finds the assets folder beside the running program, whatever the working directory, and logs an
 * error when there is none.
 */
#include "engine/assets/AssetFolder.h"

#include "engine/core/Log.h"

#include <SDL.h>

namespace engine {
namespace {

std::filesystem::path ProgramFolder()
{
    std::error_code error;
    // Linux offers this link to the running program; where it cannot be read, SDL's base path is
    // used, which may be null and must be freed.
    const auto program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error)
        return program.parent_path();
    std::filesystem::path folder;
    if (char* base = SDL_GetBasePath()) {
        folder = base;
        SDL_free(base);
    }
    return folder;
}

} // namespace

std::optional<std::filesystem::path> FindAssetFolder()
{
    const std::filesystem::path folder = ProgramFolder();
    const std::filesystem::path assets = folder / "assets";
    std::error_code error;
    // An empty folder would leave a relative path, looked up in the working directory.
    if (!folder.empty() && std::filesystem::is_directory(assets, error))
        return assets;
    Log::Error("no assets folder beside the program: looked for {}; build the game to make it",
               folder.empty() ? std::string("assets") : assets.string());
    return std::nullopt;
}

} // namespace engine
