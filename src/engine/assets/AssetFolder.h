#pragma once

#include <filesystem>
#include <optional>

namespace engine {

// The assets folder the build puts beside the program, found from any working
// directory. None, with one clear log line, when it is missing: the host then exits.
std::optional<std::filesystem::path> FindAssetFolder();

} // namespace engine
