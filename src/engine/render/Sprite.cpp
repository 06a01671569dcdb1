/*
 * Scales a sprite's pixel region to texture coordinates: x 64 of 256 gives 0.25.
 */
#include "engine/render/Sprite.h"

namespace engine {

Rect Sprite::UV() const
{
    // No texture means no size to divide by.
    if (!texture)
        return {0, 0, 1, 1};
    const float width = static_cast<float>(texture->Width());
    const float height = static_cast<float>(texture->Height());
    return {region.x / width, region.y / height, region.width / width, region.height / height};
}

} // namespace engine
