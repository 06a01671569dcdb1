#pragma once

namespace engine {

// Where content sits in a larger rectangle.
enum class Alignment
{
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// How far along an axis the content sits: 0 at the left or top, 1 at the right or bottom.
inline float AlignmentFraction(Alignment alignment, int axis)
{
    const int index = static_cast<int>(alignment);
    return static_cast<float>(axis == 0 ? index % 3 : index / 3) * 0.5f;
}

// Spaces inside a rectangle's edges.
struct Padding
{
    float left = 0, right = 0, top = 0, bottom = 0;

    float Along(int axis) const { return axis == 0 ? left + right : top + bottom; }
    // The space before the content on an axis: the left, or the top.
    float Start(int axis) const { return axis == 0 ? left : top; }
    friend bool operator==(const Padding&, const Padding&) = default;
};

} // namespace engine
