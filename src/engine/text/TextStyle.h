#pragma once

namespace engine {

enum class HorizontalAlignment
{
    Left,
    Center,
    Right,
};

enum class VerticalAlignment
{
    Top,
    Middle,
    Bottom,
};

// How a text is set in its rectangle.
struct TextStyle
{
    float fontSize = 40;
    bool autoSize = false; // shrink (or grow) to the largest size between these that fits
    float minSize = 20;
    float maxSize = 60;
    HorizontalAlignment horizontal = HorizontalAlignment::Left;
    VerticalAlignment vertical = VerticalAlignment::Top;
    float lineSpacing = 1; // times the font's line height
    bool wrap = true;
    bool bold = false; // the whole text, as if inside <b>
};

} // namespace engine
