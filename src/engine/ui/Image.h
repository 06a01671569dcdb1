#pragma once

#include "engine/render/DrawContext.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ImageMesh.h"

#include <memory>
#include <vector>

namespace engine {

enum class ImageType
{
    Simple, // the picture stretched over the rectangle
    Sliced, // corners kept, edges and middle stretched
    Tiled,  // repeated at its own size
    Filled, // a part of it shown, by the fill method and amount
};

enum class FillMethod
{
    Horizontal, // origin 0 left, 1 right
    Vertical,   // origin 0 bottom, 1 top
    Radial360,  // origin 0 bottom, 1 right, 2 top, 3 left
};

// A sprite drawn in the object's rectangle, tinted by the graphic's colour, with a
// greyscale switch and a light sweep.
class Image : public Graphic
{
public:
    const std::shared_ptr<Sprite>& GetSprite() const { return m_sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { m_sprite = std::move(sprite); }
    ImageType Type() const { return m_type; }
    void SetType(ImageType type) { m_type = type; }
    bool PreservesAspect() const { return m_preserveAspect; }
    void SetPreserveAspect(bool preserve) { m_preserveAspect = preserve; }
    bool FillsCenter() const { return m_fillCenter; }
    void SetFillCenter(bool fill) { m_fillCenter = fill; }
    // Sets the rectangle to the sprite's size in layout units.
    void SetNativeSize();

    // A filled image whose sprite has borders is cut from its sliced form (a
    // rounded gauge keeps its ends); the radial fill cuts the plain picture.
    FillMethod GetFillMethod() const { return m_fillMethod; }
    void SetFillMethod(FillMethod method) { m_fillMethod = method; }
    int FillOrigin() const { return m_fillOrigin; }
    void SetFillOrigin(int origin) { m_fillOrigin = origin; }
    float FillAmount() const { return m_fillAmount; }
    void SetFillAmount(float amount) { m_fillAmount = glm::clamp(amount, 0.0f, 1.0f); }
    bool FillsClockwise() const { return m_fillClockwise; }
    void SetFillClockwise(bool clockwise) { m_fillClockwise = clockwise; }

    bool IsGreyscale() const { return m_greyscale; }
    void SetGreyscale(bool greyscale) { m_greyscale = greyscale; }
    // A band of light crossing the picture in `duration` seconds of real time, then
    // resting `interval` seconds, over and over while the switch is on.
    bool HasShine() const { return m_shine; }
    void SetShine(bool shine);
    // Starts the sweep again from its beginning.
    void PlayShine();
    void SetShineTiming(float duration, float interval);
    void SetShineWidth(float width) { m_shineWidth = width; }

    void Draw(DrawContext& context, float alpha) override;

private:
    engine::Rect DrawnRect() const;
    void EmitQuads(DrawContext& context, const engine::Rect& rect, glm::vec4 color, float shine);
    void EmitRadial(DrawContext& context, const engine::Rect& rect, glm::vec4 color, float shine);
    // Where the light band is, or far off when it does not show.
    float ShinePosition() const;
    Shading ShadingFor(float shine) const;

    std::shared_ptr<Sprite> m_sprite;
    ImageType m_type = ImageType::Simple;
    bool m_preserveAspect = false;
    bool m_fillCenter = true;
    FillMethod m_fillMethod = FillMethod::Horizontal;
    int m_fillOrigin = 0;
    float m_fillAmount = 1;
    bool m_fillClockwise = true;
    bool m_greyscale = false;
    bool m_shine = false;
    float m_shineDuration = 0.8f;
    float m_shineInterval = 2.0f;
    float m_shineWidth = 0.15f;
    double m_shineStart = 0;

    std::vector<ImageQuad> m_quads;
    std::vector<DrawVertex> m_vertices;
    std::vector<std::uint16_t> m_indices;
};

} // namespace engine
