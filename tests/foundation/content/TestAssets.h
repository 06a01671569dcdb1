#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace morsel {

// The baked assets beside the test programs.
inline std::filesystem::path TestAsset(const std::string& path)
{
    return std::filesystem::path(MORSEL_TEST_ASSETS) / path;
}

inline std::string ReadTestAsset(const std::string& path)
{
    std::ifstream file(TestAsset(path));
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

} // namespace morsel
