/*
 * Picks a birth position and a unit direction for one particle from the emitter's shape settings.
 * EmitFrom chooses by shape kind, and all angles are in degrees, counter-clockwise from the x
 * axis.
 */
#include "engine/particles/EmitterShapes.h"

#include "engine/core/Random.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

glm::vec2 Heading(float degrees)
{
    const float radians = glm::radians(degrees);
    return {std::cos(radians), std::sin(radians)};
}

Emission FromRectangleEdge(const ShapeSettings& shape, RandomSource& random)
{
    const glm::vec2 half = shape.size / 2.0f;
    const float perimeter = 2 * (shape.size.x + shape.size.y);
    // A rectangle without size has no outline to walk, so the particle starts at the centre in the
    // set direction.
    if (perimeter <= 0)
        return {{0, 0}, Heading(shape.direction)};
    // A point along the outline, bottom, right, top then left edge.
    float along = random.Range(0.0f, perimeter);
    // Each failed test takes off one edge's length. For a 4 by 2 rectangle, 7 becomes 3 after the
    // bottom and 1 after the right edge, giving the point (1, 1) on the top, heading up.
    if (along < shape.size.x)
        return {{along - half.x, -half.y}, {0, -1}};
    along -= shape.size.x;
    if (along < shape.size.y)
        return {{half.x, along - half.y}, {1, 0}};
    along -= shape.size.y;
    if (along < shape.size.x)
        return {{half.x - along, half.y}, {0, 1}};
    along -= shape.size.x;
    return {{-half.x, half.y - along}, {-1, 0}};
}

} // namespace

Emission EmitFrom(const ShapeSettings& shape, RandomSource& random)
{
    Emission emission;
    switch (shape.kind) {
    case EmitterShape::Point:
        emission.direction = Heading(shape.direction);
        break;
    case EmitterShape::Circle: {
        const glm::vec2 outwards = Heading(random.Range(0.0f, shape.arc));
        // The square root spreads particles evenly over the area: a draw of 0.25 lands at half the
        // radius, which encloses a quarter of the disc.
        const float distance = shape.fromEdge ? shape.radius : shape.radius * std::sqrt(random.Value());
        emission = {outwards * distance, outwards};
        break;
    }
    case EmitterShape::Cone: {
        const float across = random.Range(-1.0f, 1.0f);
        const glm::vec2 base = Heading(shape.direction - 90) * (across * shape.radius);
        emission = {base, Heading(shape.direction + across * shape.angle)};
        break;
    }
    case EmitterShape::RectangleEdge:
        emission = FromRectangleEdge(shape, random);
        break;
    case EmitterShape::RectangleArea:
        emission.position = {random.Range(-0.5f, 0.5f) * shape.size.x,
                             random.Range(-0.5f, 0.5f) * shape.size.y};
        emission.direction = Heading(shape.direction);
        break;
    }
    // Replaces only the direction; the position chosen above stays.
    if (shape.randomDirection)
        emission.direction = Heading(random.Range(0.0f, 360.0f));
    return emission;
}

} // namespace engine
