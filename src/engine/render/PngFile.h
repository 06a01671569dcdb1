#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct PixelImage
{
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba; // straight alpha, rows from the top
};

// Reads a PNG as RGBA; empty with a log line when it cannot.
std::optional<PixelImage> ReadPng(const std::string& path);
// The picture's size, read from its header without decoding it; empty rgba.
std::optional<PixelImage> ReadPngSize(const std::string& path);
// Writes straight-alpha RGBA rows from the top; false with a log line on failure.
bool WritePng(const std::string& path, const PixelImage& image);

} // namespace engine
