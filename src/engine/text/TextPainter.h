#pragma once

#include "engine/core/RectTransform.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextMesh.h"

#include <string_view>

namespace engine {

// Draws a plain string straight into a screen rectangle, with no object behind it:
// for overlays drawn after the interface, such as a frame-time display.
class TextPainter
{
public:
    void Draw(DrawContext& context, Font& font, std::string_view text, const Rect& screenRect,
              const TextStyle& style, glm::vec4 color);

private:
    RichText m_text;
    TextLayout m_layout;
    TextMesh m_mesh;
};

} // namespace engine
