#pragma once

#include "engine/core/RectTransform.h"
#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"

#include <memory>

namespace engine {

// A whole texture drawn over the rectangle through a movable window of texture
// coordinates: with a repeating texture, moving the window scrolls a pattern.
class RawImage : public Graphic
{
public:
    const std::shared_ptr<Texture>& GetTexture() const { return m_texture; }
    void SetTexture(std::shared_ptr<Texture> texture) { m_texture = std::move(texture); }
    // In texture units, v up; (0, 0, 1, 1) shows the texture once.
    engine::Rect UVRect() const { return m_uvRect; }
    void SetUVRect(engine::Rect uv) { m_uvRect = uv; }

    void Draw(DrawContext& context, float alpha) override;

private:
    std::shared_ptr<Texture> m_texture;
    engine::Rect m_uvRect{0, 0, 1, 1};
};

} // namespace engine
