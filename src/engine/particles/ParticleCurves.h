#pragma once

#include <glm/glm.hpp>
#include <initializer_list>
#include <vector>

namespace engine {

class RandomSource;

// A value that is either constant or drawn anew, evenly, for each particle.
struct Range
{
    float min = 0;
    float max = 0;

    Range() = default;
    Range(float value) : min(value), max(value) {}
    Range(float low, float high) : min(low), max(high) {}
    float Draw(RandomSource& random) const;
};

// A colour that is either constant or drawn between two colours for each particle.
struct ColorRange
{
    glm::vec4 a{1};
    glm::vec4 b{1};

    ColorRange() = default;
    ColorRange(glm::vec4 color) : a(color), b(color) {}
    ColorRange(glm::vec4 first, glm::vec4 second) : a(first), b(second) {}
    glm::vec4 Draw(RandomSource& random) const;
};

// A value over a particle's life (0 at birth, 1 at death), between keys in a
// straight line; 1 throughout when it has no keys.
struct Curve
{
    struct Point
    {
        float time;
        float value;
    };
    std::vector<Point> points; // by time

    Curve() = default;
    Curve(std::initializer_list<Point> keys) : points(keys) {}
    float Evaluate(float t) const;
};

// A colour over a particle's life, between keys in a straight line; white when it has no keys.
struct Gradient
{
    struct Point
    {
        float time;
        glm::vec4 color;
    };
    std::vector<Point> points; // by time

    Gradient() = default;
    Gradient(std::initializer_list<Point> keys) : points(keys) {}
    glm::vec4 Evaluate(float t) const;
};

} // namespace engine
