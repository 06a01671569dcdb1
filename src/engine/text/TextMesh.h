#pragma once

#include "engine/render/DrawContext.h"
#include "engine/text/TextLayout.h"

#include <glm/glm.hpp>
#include <vector>

namespace engine {

// What a laid-out text needs to be drawn.
struct TextPaint
{
    glm::mat4 toWorld{1};
    glm::vec2 origin{0}; // the box's bottom left in local space
    glm::vec4 color{1};  // of characters without a <color>
    float alpha = 1;     // of the groups around the text
    glm::vec4 outlineColor{0, 0, 0, 1};
    float outlineWidth = 0; // pixels at the text's size
    bool bold = false;
    int visibleCharacters = -1; // characters from this index on are hidden; -1 shows all
    double time = 0;            // seconds, for <wave>
};

// Turns a laid-out text into glyph quads (distance-field shading) and inline
// sprites (plain), reusing its buffers from one draw to the next.
class TextMesh
{
public:
    void Draw(DrawContext& context, const TextLayout& layout, const RichText& text, Font& font,
              std::span<const std::shared_ptr<Sprite>> sprites, const TextPaint& paint);

private:
    void FlushGlyphs(DrawContext& context, const Texture* atlas);

    std::vector<DrawVertex> m_vertices;
    std::vector<std::uint16_t> m_indices;
};

// The weight of bold glyphs, and the look of <wave>.
inline constexpr float kBoldWeight = 0.1f;
inline constexpr float kWaveHeight = 0.12f; // ems
inline constexpr float kWaveSpeed = 1.5f;   // cycles per second
inline constexpr float kWaveStep = 0.6f;    // radians between neighbouring characters

} // namespace engine
