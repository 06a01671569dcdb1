#pragma once

#include <glm/glm.hpp>

// The one theme every screen is drawn with: the plum outline, warm flat fills and
// the sizes of text, taken from the look of the in-level screen.
namespace morsel::theme {

constexpr glm::vec4 Hex(unsigned rgb, float alpha = 1)
{
    return {((rgb >> 16) & 0xff) / 255.0f, ((rgb >> 8) & 0xff) / 255.0f, (rgb & 0xff) / 255.0f, alpha};
}

// Colours.
inline constexpr glm::vec4 kPlum = Hex(0x3b2440);      // outlines and dark text
inline constexpr glm::vec4 kPlumSoft = Hex(0x6b5470);  // secondary text
inline constexpr glm::vec4 kCream = Hex(0xfff8e7);     // panels
inline constexpr glm::vec4 kCreamDeep = Hex(0xeed7b2); // insets, empty cells
inline constexpr glm::vec4 kWhite = Hex(0xffffff);
inline constexpr glm::vec4 kSky = Hex(0x9fdcf0);
inline constexpr glm::vec4 kWood = Hex(0xc07f48);
inline constexpr glm::vec4 kWoodDark = Hex(0x7a3b3b);
inline constexpr glm::vec4 kGold = Hex(0xffc93c);
inline constexpr glm::vec4 kRed = Hex(0xff5d55);
inline constexpr glm::vec4 kGreen = Hex(0x5cb85c);
inline constexpr glm::vec4 kPurple = Hex(0x8d7be0);
inline constexpr glm::vec4 kPink = Hex(0xff8fa3);
inline constexpr glm::vec4 kShade = Hex(0x1a0f1e, 0.55f); // behind popups

// Text sizes, in layout units of the 1080 x 1920 reference canvas.
inline constexpr float kTitleSize = 76;
inline constexpr float kHeadingSize = 58;
inline constexpr float kBodySize = 44;
inline constexpr float kSmallSize = 34;
inline constexpr float kNumberSize = 56;
inline constexpr float kButtonSize = 52;

// Outline of light text on coloured buttons and counters, in pixels at 1080 wide.
inline constexpr float kTextOutline = 5;

// The smallest touch target, either way.
inline constexpr float kMinTouch = 110;

// Timings of screen transitions, in real seconds.
inline constexpr float kViewFade = 0.2f;

} // namespace morsel::theme
