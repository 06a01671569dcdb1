/*
 * Turns an image's rectangle and sprite into geometry in local space. The Add functions append
 * quads to the caller's list, and slicing and tiling fall back to one stretched quad when they
 * have nothing to cut or repeat. Clip works on a list already filled, trimming positions and
 * texture coordinates together so that a partial fill does not squeeze the picture. Radial stands
 * apart: it takes no quads and writes the outline points of a fan. No state is kept between calls.
 */
#include "engine/ui/ImageMesh.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine::ImageMesh {

namespace {
constexpr float kMaxTiles = 4096;

Rect SpriteUV(const Sprite* sprite)
{
    return sprite ? sprite->UV() : Rect{0, 0, 1, 1};
}
float UnitsPerPixel(const Sprite& sprite)
{
    // The floor keeps the division finite when pixelsPerUnit is zero or negative; 100 pixels per
    // unit gives 0.01.
    return 1 / std::max(sprite.pixelsPerUnit, 1e-4f);
}
} // namespace

void AddSimple(std::vector<ImageQuad>& quads, const Sprite* sprite, const Rect& rect)
{
    const Rect uv = SpriteUV(sprite);
    quads.push_back({rect.Min(), rect.Max(), uv.Min(), uv.Max()});
}

void AddSliced(std::vector<ImageQuad>& quads, const Sprite* sprite, const Rect& rect, bool fillCenter)
{
    // The texture is required because its size divides the coordinates below.
    if (!sprite || sprite->border == glm::vec4(0) || !sprite->texture) {
        AddSimple(quads, sprite, rect);
        return;
    }
    // Two versions of the border are needed: texture pixels for the coordinates, and local units,
    // which may shrink, for the positions.
    const glm::vec4 pixels = sprite->border;
    glm::vec4 border = pixels * UnitsPerPixel(*sprite);
    // Borders of 30 and 10 in a width of 20 are both halved, to 15 and 5. The sum is taken first,
    // so changing one side does not alter the factor for the other.
    if (const float width = border.x + border.z; width > rect.width && width > 0)
        border.x *= rect.width / width, border.z *= rect.width / width;
    if (const float height = border.y + border.w; height > rect.height && height > 0)
        border.y *= rect.height / height, border.w *= rect.height / height;

    const float xs[4] = {rect.x, rect.x + border.x, rect.x + rect.width - border.z, rect.x + rect.width};
    const float ys[4] = {rect.y, rect.y + border.y, rect.y + rect.height - border.w, rect.y + rect.height};
    const glm::vec2 texture{static_cast<float>(sprite->texture->Width()),
                            static_cast<float>(sprite->texture->Height())};
    const Rect& region = sprite->region;
    // Uses the unshrunk pixels, so a shrunken corner still shows its whole picture, only smaller.
    const float us[4] = {region.x / texture.x, (region.x + pixels.x) / texture.x,
                         (region.x + region.width - pixels.z) / texture.x,
                         (region.x + region.width) / texture.x};
    const float vs[4] = {region.y / texture.y, (region.y + pixels.y) / texture.y,
                         (region.y + region.height - pixels.w) / texture.y,
                         (region.y + region.height) / texture.y};
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) {
            // Cells without area are dropped too: a zero left border makes xs[0] equal xs[1], and
            // that column adds nothing.
            if ((row == 1 && column == 1 && !fillCenter) || xs[column + 1] <= xs[column] ||
                ys[row + 1] <= ys[row])
                continue;
            quads.push_back({{xs[column], ys[row]},
                             {xs[column + 1], ys[row + 1]},
                             {us[column], vs[row]},
                             {us[column + 1], vs[row + 1]}});
        }
}

void AddTiled(std::vector<ImageQuad>& quads, const Sprite* sprite, const Rect& rect)
{
    // A null sprite gives a zero tile, which leads to the single quad below.
    glm::vec2 tile = sprite ? sprite->Size() * UnitsPerPixel(*sprite) : glm::vec2(0);
    if (tile.x <= 0 || tile.y <= 0 || rect.width <= 0 || rect.height <= 0) {
        AddSimple(quads, sprite, rect);
        return;
    }
    // Tiles too small to count are drawn larger rather than by the million.
    const float count = std::ceil(rect.width / tile.x) * std::ceil(rect.height / tile.y);
    // A 100 by 100 rectangle with unit tiles counts 10000, so the tile grows by 1.5625 and 64 by
    // 64 tiles remain.
    if (count > kMaxTiles)
        tile *= std::sqrt(count / kMaxTiles);
    const Rect uv = SpriteUV(sprite);
    // The small margin stops rounding error in the running sum from adding a sliver at the far
    // edge.
    for (float y = rect.y; y < rect.y + rect.height - 1e-3f; y += tile.y)
        for (float x = rect.x; x < rect.x + rect.width - 1e-3f; x += tile.x) {
            const glm::vec2 min{x, y};
            const glm::vec2 max = glm::min(min + tile, rect.Max());
            // A cut tile shows the matching share of the picture: 1 unit left of a 4 unit tile
            // shows its first quarter.
            quads.push_back({min, max, uv.Min(), uv.Min() + uv.Size() * (max - min) / tile});
        }
}

void Clip(std::vector<ImageQuad>& quads, const Rect& rect, bool horizontal, bool fromEnd, float amount)
{
    const int axis = horizontal ? 0 : 1;
    const float start = horizontal ? rect.x : rect.y;
    const float length = horizontal ? rect.width : rect.height;
    // For a width of 100 from x 0, an amount of 0.25 from the end keeps 75 to 100.
    const float keep = length * amount;
    const float low = fromEnd ? start + length - keep : start;
    const float high = low + keep;
    std::erase_if(quads, [&](ImageQuad& quad) {
        const float from = std::max(quad.min[axis], low);
        const float to = std::min(quad.max[axis], high);
        // Quads that merely touch the kept range go too. Passing this test also means the quad has
        // a positive span, so the divisions below hold.
        if (to <= from)
            return true;
        const float span = quad.max[axis] - quad.min[axis];
        const float uvSpan = quad.uvMax[axis] - quad.uvMin[axis];
        // Both coordinates must be worked out before quad.min is overwritten. A quad from 50 to
        // 100 cut at 75 starts halfway through its texture range.
        const float uvFrom = quad.uvMin[axis] + uvSpan * (from - quad.min[axis]) / span;
        const float uvTo = quad.uvMin[axis] + uvSpan * (to - quad.min[axis]) / span;
        quad.min[axis] = from;
        quad.max[axis] = to;
        quad.uvMin[axis] = uvFrom;
        quad.uvMax[axis] = uvTo;
        return false;
    });
}

// Returns how many rim points are written: two ends plus up to four corners, which is exactly what
// RadialRim holds.
std::size_t Radial(const Rect& rect, int origin, bool clockwise, float amount, RadialRim& rim)
{
    constexpr float kTurn = 2 * std::numbers::pi_v<float>;
    const glm::vec2 center = rect.Center();
    const glm::vec2 half = rect.Size() / 2.0f;
    // Angles run counterclockwise from the right, so origin 0 starts at minus a quarter turn and
    // origin 2 at plus a quarter.
    const float start = kTurn / 4 * static_cast<float>(origin - 1);
    const float direction = clockwise ? -1.0f : 1.0f;
    const float sweep = amount * kTurn;
    // Finds where a ray from the centre leaves the rectangle: the nearer of the side and the top
    // or bottom. The huge value rules out edges the ray runs parallel to.
    const auto boundary = [&](float angle) {
        const glm::vec2 ray{std::cos(angle), std::sin(angle)};
        const float reach = std::min(std::abs(ray.x) > 1e-6f ? half.x / std::abs(ray.x) : 1e30f,
                                     std::abs(ray.y) > 1e-6f ? half.y / std::abs(ray.y) : 1e30f);
        return center + ray * reach;
    };

    // The corners the sweep passes, in the order it passes them (at most four: a
    // plain insertion keeps them sorted).
    std::array<std::pair<float, glm::vec2>, 4> corners;
    std::size_t cornerCount = 0;
    for (glm::vec2 sign : {glm::vec2(1, 1), glm::vec2(-1, 1), glm::vec2(-1, -1), glm::vec2(1, -1)}) {
        const float angle = std::atan2(sign.y * half.y, sign.x * half.x);
        // Wraps the distance into 0 to one turn, since fmod keeps the sign. On a square, clockwise
        // from the top, the top right corner is 45 degrees along and the top left 315.
        const float travelled = std::fmod(std::fmod(direction * (angle - start), kTurn) + kTurn, kTurn);
        // A corner exactly at either end is left out, because boundary already supplies that
        // point.
        if (travelled <= 0 || travelled >= sweep)
            continue;
        std::size_t at = cornerCount++;
        for (; at > 0 && corners[at - 1].first > travelled; --at)
            corners[at] = corners[at - 1];
        corners[at] = {travelled, center + sign * half};
    }

    std::size_t count = 0;
    rim[count++] = boundary(start);
    for (std::size_t i = 0; i < cornerCount; ++i)
        rim[count++] = corners[i].second;
    rim[count++] = boundary(start + direction * sweep);
    return count;
}

} // namespace engine::ImageMesh
