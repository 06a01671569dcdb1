#include "engine/ui/Image.h"

#include "engine/core/Object.h"
#include "engine/core/Scene.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace engine {

namespace {
constexpr int kMaxTiles = 4096;
constexpr float kNoShine = -1e9f;

Rect SpriteUV(const Sprite* sprite)
{
    return sprite ? sprite->UV() : Rect{0, 0, 1, 1};
}
} // namespace

void Image::SetNativeSize()
{
    if (m_sprite)
        Rect().SetSize(m_sprite->Size() / std::max(m_sprite->pixelsPerUnit, 1e-4f));
}

void Image::SetShine(bool shine)
{
    if (shine && !m_shine)
        PlayShine();
    m_shine = shine;
}

void Image::PlayShine()
{
    Scene* scene = Scene::Current();
    m_shineStart = scene ? scene->Clock().realTime : 0;
}

void Image::SetShineTiming(float duration, float interval)
{
    m_shineDuration = std::max(duration, 1e-3f);
    m_shineInterval = std::max(interval, 0.0f);
}

float Image::ShinePosition() const
{
    if (!m_shine)
        return kNoShine;
    const double elapsed = Scene::Current()->Clock().realTime - m_shineStart;
    const double phase =
        std::fmod(std::max(elapsed, 0.0), static_cast<double>(m_shineDuration + m_shineInterval));
    if (phase > m_shineDuration)
        return kNoShine;
    return -m_shineWidth + (1 + 2 * m_shineWidth) * static_cast<float>(phase / m_shineDuration);
}

Shading Image::ShadingFor(float shine) const
{
    return m_greyscale ? Shading::Greyscale : shine != kNoShine ? Shading::Shine : Shading::Plain;
}

engine::Rect Image::DrawnRect() const
{
    engine::Rect rect = Rect().LocalRect();
    if (!m_preserveAspect || !m_sprite || m_type == ImageType::Sliced || m_type == ImageType::Tiled)
        return rect;
    const glm::vec2 size = m_sprite->Size();
    if (size.x <= 0 || size.y <= 0 || rect.width <= 0 || rect.height <= 0)
        return rect;
    const float scale = std::min(rect.width / size.x, rect.height / size.y);
    const glm::vec2 fitted = size * scale;
    const glm::vec2 min = rect.Center() - fitted / 2.0f;
    return {min.x, min.y, fitted.x, fitted.y};
}

void Image::BuildSimple(const engine::Rect& rect)
{
    const engine::Rect uv = SpriteUV(m_sprite.get());
    m_quads.push_back({rect.Min(), rect.Max(), uv.Min(), uv.Max()});
}

void Image::BuildSliced(const engine::Rect& rect)
{
    if (!m_sprite || m_sprite->border == glm::vec4(0) || !m_sprite->texture) {
        BuildSimple(rect);
        return;
    }
    const Sprite& sprite = *m_sprite;
    const glm::vec4 borderPixels = sprite.border;
    glm::vec4 border = borderPixels / std::max(sprite.pixelsPerUnit, 1e-4f);
    // Borders wider than the rectangle shrink together, so the corners still meet.
    if (const float width = border.x + border.z; width > rect.width && width > 0)
        border.x *= rect.width / width, border.z *= rect.width / width;
    if (const float height = border.y + border.w; height > rect.height && height > 0)
        border.y *= rect.height / height, border.w *= rect.height / height;

    const float xs[4] = {rect.x, rect.x + border.x, rect.x + rect.width - border.z, rect.x + rect.width};
    const float ys[4] = {rect.y, rect.y + border.y, rect.y + rect.height - border.w, rect.y + rect.height};
    const float textureWidth = static_cast<float>(sprite.texture->Width());
    const float textureHeight = static_cast<float>(sprite.texture->Height());
    const engine::Rect& region = sprite.region;
    const float us[4] = {region.x / textureWidth, (region.x + borderPixels.x) / textureWidth,
                         (region.x + region.width - borderPixels.z) / textureWidth,
                         (region.x + region.width) / textureWidth};
    const float vs[4] = {region.y / textureHeight, (region.y + borderPixels.y) / textureHeight,
                         (region.y + region.height - borderPixels.w) / textureHeight,
                         (region.y + region.height) / textureHeight};
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) {
            if (row == 1 && column == 1 && !m_fillCenter)
                continue;
            if (xs[column + 1] - xs[column] <= 0 || ys[row + 1] - ys[row] <= 0)
                continue;
            m_quads.push_back({{xs[column], ys[row]},
                               {xs[column + 1], ys[row + 1]},
                               {us[column], vs[row]},
                               {us[column + 1], vs[row + 1]}});
        }
}

void Image::BuildTiled(const engine::Rect& rect)
{
    glm::vec2 tile = m_sprite ? m_sprite->Size() / std::max(m_sprite->pixelsPerUnit, 1e-4f) : glm::vec2(0);
    if (tile.x <= 0 || tile.y <= 0 || rect.width <= 0 || rect.height <= 0) {
        BuildSimple(rect);
        return;
    }
    // Tiles too small to count are drawn larger rather than by the million.
    const float count = std::ceil(rect.width / tile.x) * std::ceil(rect.height / tile.y);
    if (count > kMaxTiles)
        tile *= std::sqrt(count / kMaxTiles);
    const engine::Rect uv = SpriteUV(m_sprite.get());
    for (float y = rect.y; y < rect.y + rect.height - 1e-3f; y += tile.y)
        for (float x = rect.x; x < rect.x + rect.width - 1e-3f; x += tile.x) {
            const glm::vec2 min{x, y};
            const glm::vec2 max = glm::min(min + tile, rect.Max());
            const glm::vec2 part = (max - min) / tile;
            m_quads.push_back({min, max, uv.Min(), uv.Min() + uv.Size() * part});
        }
}

void Image::ClipLinear(const engine::Rect& rect)
{
    const bool horizontal = m_fillMethod == FillMethod::Horizontal;
    const int axis = horizontal ? 0 : 1;
    const float start = horizontal ? rect.x : rect.y;
    const float length = horizontal ? rect.width : rect.height;
    const float keep = length * m_fillAmount;
    const float low = m_fillOrigin == 1 ? start + length - keep : start;
    const float high = low + keep;
    std::erase_if(m_quads, [&](Quad& quad) {
        const float from = std::max(quad.min[axis], low);
        const float to = std::min(quad.max[axis], high);
        if (to <= from)
            return true;
        const float span = quad.max[axis] - quad.min[axis];
        const float uvSpan = quad.uvMax[axis] - quad.uvMin[axis];
        const float uvFrom = quad.uvMin[axis] + uvSpan * (from - quad.min[axis]) / span;
        const float uvTo = quad.uvMin[axis] + uvSpan * (to - quad.min[axis]) / span;
        quad.min[axis] = from;
        quad.max[axis] = to;
        quad.uvMin[axis] = uvFrom;
        quad.uvMax[axis] = uvTo;
        return false;
    });
}

void Image::Draw(DrawContext& context, float alpha)
{
    glm::vec4 color = Color();
    color.a *= alpha;
    if (color.a <= 0 || (m_type == ImageType::Filled && m_fillAmount <= 0))
        return;
    const engine::Rect rect = DrawnRect();
    if (rect.width <= 0 || rect.height <= 0)
        return;
    const float shine = m_greyscale ? kNoShine : ShinePosition();
    m_quads.clear();
    switch (m_type) {
    case ImageType::Simple:
        BuildSimple(rect);
        break;
    case ImageType::Sliced:
        BuildSliced(rect);
        break;
    case ImageType::Tiled:
        BuildTiled(rect);
        break;
    case ImageType::Filled:
        if (m_fillMethod == FillMethod::Radial360 && m_fillAmount < 1) {
            EmitRadial(context, rect, color, shine);
            return;
        }
        BuildSliced(rect);
        if (m_fillAmount < 1)
            ClipLinear(rect);
        break;
    }
    EmitQuads(context, rect, color, shine);
}

void Image::EmitQuads(DrawContext& context, const engine::Rect& rect, glm::vec4 color, float shine)
{
    const glm::mat4& toWorld = Rect().LocalToWorld();
    const glm::vec4 params{shine, m_shineWidth, 0, 0};
    const auto vertex = [&](glm::vec2 local, glm::vec2 uv) {
        DrawVertex result{glm::vec2(toWorld * glm::vec4(local, 0, 1)), uv, color, params};
        result.params.z = ((local.x - rect.x) / rect.width + (local.y - rect.y) / rect.height) / 2;
        return result;
    };
    m_vertices.clear();
    m_indices.clear();
    for (const Quad& quad : m_quads) {
        const auto base = static_cast<std::uint16_t>(m_vertices.size());
        m_vertices.push_back(vertex(quad.min, quad.uvMin));
        m_vertices.push_back(vertex({quad.min.x, quad.max.y}, {quad.uvMin.x, quad.uvMax.y}));
        m_vertices.push_back(vertex(quad.max, quad.uvMax));
        m_vertices.push_back(vertex({quad.max.x, quad.min.y}, {quad.uvMax.x, quad.uvMin.y}));
        for (std::uint16_t index : {0, 1, 2, 2, 3, 0})
            m_indices.push_back(static_cast<std::uint16_t>(base + index));
    }
    context.Triangles(m_sprite ? m_sprite->texture.get() : nullptr, ShadingFor(shine), m_vertices, m_indices);
}

void Image::EmitRadial(DrawContext& context, const engine::Rect& rect, glm::vec4 color, float shine)
{
    constexpr float kTurn = 2 * std::numbers::pi_v<float>;
    const glm::vec2 center = rect.Center();
    const glm::vec2 half = rect.Size() / 2.0f;
    const float start = kTurn / 4 * static_cast<float>(m_fillOrigin - 1); // 0 bottom, 1 right, 2 top, 3 left
    const float direction = m_fillClockwise ? -1.0f : 1.0f;
    const float sweep = m_fillAmount * kTurn;
    const auto boundary = [&](float angle) {
        const glm::vec2 ray{std::cos(angle), std::sin(angle)};
        const float reach = std::min(std::abs(ray.x) > 1e-6f ? half.x / std::abs(ray.x) : 1e30f,
                                     std::abs(ray.y) > 1e-6f ? half.y / std::abs(ray.y) : 1e30f);
        return center + ray * reach;
    };

    // The corners the sweep passes, in the order it passes them.
    std::array<std::pair<float, glm::vec2>, 4> corners;
    int cornerCount = 0;
    for (glm::vec2 sign : {glm::vec2(1, 1), glm::vec2(-1, 1), glm::vec2(-1, -1), glm::vec2(1, -1)}) {
        const float angle = std::atan2(sign.y * half.y, sign.x * half.x);
        const float travelled = std::fmod(std::fmod(direction * (angle - start), kTurn) + kTurn, kTurn);
        if (travelled > 0 && travelled < sweep)
            corners[static_cast<std::size_t>(cornerCount++)] = {travelled, center + sign * half};
    }
    for (int i = 1; i < cornerCount; ++i) // at most four: a plain insertion
        for (int j = i; j > 0 && corners[static_cast<std::size_t>(j)].first <
                                     corners[static_cast<std::size_t>(j - 1)].first;
             --j)
            std::swap(corners[static_cast<std::size_t>(j)], corners[static_cast<std::size_t>(j - 1)]);

    std::array<glm::vec2, 7> outline;
    std::size_t count = 0;
    outline[count++] = boundary(start);
    for (int i = 0; i < cornerCount; ++i)
        outline[count++] = corners[static_cast<std::size_t>(i)].second;
    outline[count++] = boundary(start + direction * sweep);

    const glm::mat4& toWorld = Rect().LocalToWorld();
    const engine::Rect uv = SpriteUV(m_sprite.get());
    const auto vertex = [&](glm::vec2 local) {
        const glm::vec2 along = (local - rect.Min()) / rect.Size();
        DrawVertex result{glm::vec2(toWorld * glm::vec4(local, 0, 1)),
                          uv.Min() + along * uv.Size(),
                          color,
                          {shine, m_shineWidth, (along.x + along.y) / 2, 0}};
        return result;
    };
    m_vertices.clear();
    m_indices.clear();
    m_vertices.push_back(vertex(center));
    for (std::size_t i = 0; i < count; ++i)
        m_vertices.push_back(vertex(outline[i]));
    for (std::size_t i = 1; i < count; ++i) {
        m_indices.push_back(0);
        m_indices.push_back(static_cast<std::uint16_t>(i));
        m_indices.push_back(static_cast<std::uint16_t>(i + 1));
    }
    context.Triangles(m_sprite ? m_sprite->texture.get() : nullptr, ShadingFor(shine), m_vertices, m_indices);
}

} // namespace engine
