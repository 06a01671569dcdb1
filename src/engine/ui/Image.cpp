/*
 * Turns the image's rectangle and optional sprite into triangles for the draw context. Draw
 * settles the colour, rectangle and shine position and has ImageMesh build quads in local space,
 * which EmitQuads carries to world space. A partial radial fill goes through EmitRadial instead,
 * as a fan around the centre. The geometry buffers are members reused from draw to draw, so they
 * are cleared before each filling.
 */
#include "engine/ui/Image.h"

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/ui/ImageMesh.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// ShadingFor tests for this by exact equality, so code that means "no band" must pass this very
// constant.
constexpr float kNoShine = -1e9f;
} // namespace

void Image::SetNativeSize()
{
    if (m_sprite)
        Rect().SetSize(m_sprite->Size() / std::max(m_sprite->pixelsPerUnit, 1e-4f));
}

void Image::SetShine(bool shine)
{
    // Only switching from off to on restarts the sweep; setting it on again leaves a running one
    // alone.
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
    // Kept above zero because ShinePosition divides by it and uses the sum of both times as the
    // fmod period.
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
    // Runs from one band width before the picture to one after it, so the light enters and leaves
    // smoothly. With the default times a cycle is 2.8 seconds: 3.2 seconds in, the phase is 0.4 of
    // 0.8, which gives -0.15 + 1.3 * 0.5 = 0.5, the middle.
    return -m_shineWidth + (1 + 2 * m_shineWidth) * static_cast<float>(phase / m_shineDuration);
}

Shading Image::ShadingFor(float shine) const
{
    // Greyscale wins over the shine; the two are never combined.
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
    // The smaller ratio fits both sides: a 200 by 100 sprite in a 100 by 100 rectangle scales by
    // 0.5 to 100 by 50, then is centred.
    const float scale = std::min(rect.width / size.x, rect.height / size.y);
    const glm::vec2 fitted = size * scale;
    const glm::vec2 min = rect.Center() - fitted / 2.0f;
    return {min.x, min.y, fitted.x, fitted.y};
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
        ImageMesh::AddSimple(m_quads, m_sprite.get(), rect);
        break;
    case ImageType::Sliced:
        ImageMesh::AddSliced(m_quads, m_sprite.get(), rect, m_fillCenter);
        break;
    case ImageType::Tiled:
        ImageMesh::AddTiled(m_quads, m_sprite.get(), rect);
        break;
    case ImageType::Filled:
        // A full radial fill needs no fan; it falls through to the sliced form below and skips the
        // clip.
        if (m_fillMethod == FillMethod::Radial360 && m_fillAmount < 1) {
            EmitRadial(context, rect, color, shine);
            return;
        }
        ImageMesh::AddSliced(m_quads, m_sprite.get(), rect, m_fillCenter);
        if (m_fillAmount < 1)
            ImageMesh::Clip(m_quads, rect, m_fillMethod == FillMethod::Horizontal, m_fillOrigin == 1,
                            m_fillAmount);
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
        // Place along the rectangle's diagonal, 0 at its minimum corner and 1 at its maximum, on
        // the same scale as the shine position. It is measured over the whole rectangle rather
        // than the quad, so the band crosses sliced or tiled pieces unbroken. Draw has already
        // ruled out a zero width or height.
        result.params.z = ((local.x - rect.x) / rect.width + (local.y - rect.y) / rect.height) / 2;
        return result;
    };
    m_vertices.clear();
    m_indices.clear();
    for (const ImageQuad& quad : m_quads) {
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
    ImageMesh::RadialRim rim;
    const std::size_t count = ImageMesh::Radial(rect, m_fillOrigin, m_fillClockwise, m_fillAmount, rim);
    const glm::mat4& toWorld = Rect().LocalToWorld();
    const engine::Rect uv = m_sprite ? m_sprite->UV() : engine::Rect{0, 0, 1, 1};
    const auto vertex = [&](glm::vec2 local) {
        // Texture coordinates follow the place in the full rectangle, so a growing fill uncovers
        // the picture instead of stretching it.
        const glm::vec2 along = (local - rect.Min()) / rect.Size();
        DrawVertex result{glm::vec2(toWorld * glm::vec4(local, 0, 1)),
                          uv.Min() + along * uv.Size(),
                          color,
                          {shine, m_shineWidth, (along.x + along.y) / 2, 0}};
        return result;
    };
    m_vertices.clear();
    m_indices.clear();
    m_vertices.push_back(vertex(rect.Center()));
    for (std::size_t i = 0; i < count; ++i)
        m_vertices.push_back(vertex(rim[i]));
    // Vertex 0 is the centre and the rim starts at 1, so 3 rim points give the 2 triangles (0, 1,
    // 2) and (0, 2, 3); fewer than 2 points give none.
    for (std::size_t i = 1; i < count; ++i) {
        m_indices.push_back(0);
        m_indices.push_back(static_cast<std::uint16_t>(i));
        m_indices.push_back(static_cast<std::uint16_t>(i + 1));
    }
    context.Triangles(m_sprite ? m_sprite->texture.get() : nullptr, ShadingFor(shine), m_vertices, m_indices);
}

} // namespace engine
