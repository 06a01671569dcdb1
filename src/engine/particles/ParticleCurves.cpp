/*
 * Draws per-particle start values and evaluates curves and gradients over a particle's life. Both
 * Evaluate methods need their points sorted by time, because they search them by bisection.
 */
#include "engine/particles/ParticleCurves.h"

#include "engine/core/Random.h"

#include <algorithm>

namespace engine {

float Range::Draw(RandomSource& random) const
{
    // Equal bounds take nothing from the generator, so a constant leaves the random sequence where
    // it was.
    return min == max ? min : random.Range(min, max);
}

glm::vec4 ColorRange::Draw(RandomSource& random) const
{
    // One draw mixes all four channels, so the result lies on the line between the two colours.
    return a == b ? a : glm::mix(a, b, random.Value());
}

float Curve::Evaluate(float t) const
{
    if (points.empty())
        return 1;
    // Finds the first key later than t; outside the keys the nearest end value holds. With keys
    // (0, 1) and (0.5, 3), t = 0.25 gives 2. Where two keys share a time, t at that time takes the
    // later one's value.
    const auto next = std::upper_bound(points.begin(), points.end(), t,
                                       [](float time, const Point& point) { return time < point.time; });
    if (next == points.begin())
        return points.front().value;
    if (next == points.end())
        return points.back().value;
    const Point& before = *(next - 1);
    const float span = next->time - before.time;
    return span > 0 ? before.value + (next->value - before.value) * (t - before.time) / span : next->value;
}

glm::vec4 Gradient::Evaluate(float t) const
{
    if (points.empty())
        return glm::vec4(1);
    const auto next = std::upper_bound(points.begin(), points.end(), t,
                                       [](float time, const Point& point) { return time < point.time; });
    if (next == points.begin())
        return points.front().color;
    if (next == points.end())
        return points.back().color;
    const Point& before = *(next - 1);
    const float span = next->time - before.time;
    return span > 0 ? glm::mix(before.color, next->color, (t - before.time) / span) : next->color;
}

} // namespace engine
