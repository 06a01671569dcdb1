#include "engine/ui/RawImage.h"

#include "engine/core/Object.h"
#include "engine/render/DrawContext.h"

#include <cmath>

namespace engine {

void RawImage::Draw(DrawContext& context, float alpha)
{
    glm::vec4 color = Color();
    color.a *= alpha;
    const engine::Rect rect = Rect().LocalRect();
    if (color.a <= 0 || rect.width <= 0 || rect.height <= 0)
        return;
    // A window that has scrolled far keeps only its fraction, so precision holds;
    // on a repeating texture that shows the same.
    glm::vec2 uvMin = m_uvRect.Min();
    if (m_texture && m_texture->Options().repeat)
        uvMin -= glm::floor(uvMin);
    const glm::vec2 uvMax = uvMin + m_uvRect.Size();
    const glm::mat4& toWorld = Rect().LocalToWorld();
    const auto corner = [&](float x, float y) { return glm::vec2(toWorld * glm::vec4(x, y, 0, 1)); };
    const DrawVertex quad[4] = {{corner(rect.x, rect.y), uvMin, color},
                                {corner(rect.x, rect.y + rect.height), {uvMin.x, uvMax.y}, color},
                                {corner(rect.x + rect.width, rect.y + rect.height), uvMax, color},
                                {corner(rect.x + rect.width, rect.y), {uvMax.x, uvMin.y}, color}};
    context.Quad(m_texture.get(), Shading::Plain, quad);
}

} // namespace engine
