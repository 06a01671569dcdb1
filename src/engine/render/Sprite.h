#pragma once

#include "engine/core/RectTransform.h"
#include "engine/render/Texture.h"

#include <glm/glm.hpp>
#include <memory>
#include <string>

namespace engine {

// A picture: a region of a texture (an atlas page or a whole image), with the
// borders that stay unstretched when it is drawn sliced.
struct Sprite
{
    std::string name;
    std::shared_ptr<Texture> texture;
    Rect region;             // in texture pixels, y from the bottom of the texture
    glm::vec4 border{0};     // left, bottom, right, top, in pixels
    float pixelsPerUnit = 1; // texture pixels per layout unit, for sliced borders

    glm::vec2 Size() const { return region.Size(); }
    // The region in texture coordinates (0..1, v up).
    Rect UV() const;
};

} // namespace engine
