/*
 * Moves pictures between files and tightly packed RGBA bytes through stb_image, logging each
 * failure with its path.
 */
#include "engine/render/PngFile.h"

#include "engine/core/Log.h"

#include <cstring>
#include <stb_image.h>
#include <stb_image_write.h>

namespace engine {

std::optional<PixelImage> ReadPng(const std::string& path)
{
    int width = 0, height = 0, channels = 0;
    // The last argument makes stb_image deliver four channels whatever the file holds; `channels`
    // only receives the file's own count.
    stbi_uc* data = stbi_load(path.c_str(), &width, &height, &channels, 4);
    if (!data) {
        Log::Error("Cannot read picture {}: {}", path, stbi_failure_reason());
        return std::nullopt;
    }
    // The cast comes first so that the whole product is computed in size_t rather than int.
    PixelImage image{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4)};
    std::memcpy(image.rgba.data(), data, image.rgba.size());
    stbi_image_free(data);
    return image;
}

std::optional<PixelImage> ReadPngSize(const std::string& path)
{
    int width = 0, height = 0, channels = 0;
    if (!stbi_info(path.c_str(), &width, &height, &channels)) {
        Log::Error("Cannot read picture {}: {}", path, stbi_failure_reason());
        return std::nullopt;
    }
    return PixelImage{width, height, {}};
}

bool WritePng(const std::string& path, const PixelImage& image)
{
    // The last argument is the distance between rows in bytes: 10 pixels wide gives 40.
    if (!stbi_write_png(path.c_str(), image.width, image.height, 4, image.rgba.data(), image.width * 4)) {
        Log::Error("Cannot write picture {}", path);
        return false;
    }
    return true;
}

} // namespace engine
