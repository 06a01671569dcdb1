/*
 * Keeps a root canvas fitted to the screen and draws its subtree. Each late update compares the
 * screen size and scale with those last fitted and refits when either differs. Drawing walks the
 * objects depth first, handing the combined alpha down and putting the children of a masked object
 * between BeginMask and EndMask. The whole walk draws through m_batching, which has to be begun
 * before it and finished after it.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"

namespace engine {

void Canvas::OnEnable()
{
    Scene::Current()->System<CanvasSystem>().Add(*this);
}

void Canvas::OnDisable()
{
    // Unlike in OnEnable, the scene or its canvas system may be missing here, and then there is no
    // list to leave.
    if (Scene* scene = Scene::Current())
        if (auto* canvases = scene->FindSystem<CanvasSystem>())
            canvases->Remove(*this);
}

void Canvas::OnLateUpdate()
{
    const ScreenInfo& screen = Scene::Current()->Screen();
    const glm::vec2 size{static_cast<float>(screen.width), static_cast<float>(screen.height)};
    const CanvasScaler* scaler = GetObject().GetComponent<CanvasScaler>();
    const float scale = scaler ? scaler->ScaleFactor(size) : 1;
    if (size != m_fittedScreen || scale != m_fittedScale)
        FitToScreen();
}

void Canvas::FitToScreen()
{
    if (GetObject().Parent())
        return; // a nested canvas is laid out by its parent
    const ScreenInfo& screen = Scene::Current()->Screen();
    const glm::vec2 size{static_cast<float>(screen.width), static_cast<float>(screen.height)};
    const CanvasScaler* scaler = GetObject().GetComponent<CanvasScaler>();
    m_scale = scaler ? scaler->ScaleFactor(size) : 1;
    m_fittedScreen = size;
    m_fittedScale = m_scale;
    RectTransform& rect = Rect();
    rect.SetAnchors({0, 0}, {0, 0});
    rect.SetPivot({0, 0});
    rect.SetLocalRotation({1, 0, 0, 0});
    rect.SetLocalScale({m_scale, m_scale, 1});
    rect.SetAnchoredPosition({0, 0});
    // The size is in layout units: a screen 2160 pixels wide at scale 2 gives a width of 1080,
    // which the local scale brings back to 2160.
    rect.SetSizeDelta(size / m_scale);
}

void Canvas::Draw(DrawContext& context)
{
    if (!IsActiveAndEnabled())
        return;
    m_batching.Begin(context);
    DrawObject(GetObject(), 1, m_batching);
    m_batching.Finish();
}

void Canvas::RecordShape(Graphic& graphic)
{
    // The shape is the picture's alpha whatever the graphic's own colour, so an
    // invisible graphic still masks.
    const glm::vec4 color = graphic.Color();
    graphic.SetColor({glm::vec3(color), 1});
    // Goes into the recorder, not to the screen; the real colour is put back right after.
    graphic.Draw(m_maskShape, 1);
    graphic.SetColor(color);
}

void Canvas::DrawObject(Object& object, float alpha, DrawContext& context)
{
    // Groups and masks are gathered before anything is drawn, because they may come after the
    // graphic in component order and still have to affect it.
    Mask* mask = nullptr;
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        Component& component = object.ComponentAt(i);
        if (!component.Enabled())
            continue;
        // A group of 0.5 under an inherited 0.5 gives 0.25; one that ignores its parents gives
        // 0.5.
        if (auto* group = dynamic_cast<CanvasGroup*>(&component))
            alpha = group->IgnoresParentGroups() ? group->Alpha() : alpha * group->Alpha();
        else if (auto* found = dynamic_cast<Mask*>(&component))
            mask = found;
    }
    if (alpha <= 0)
        return; // nothing under a transparent group can be seen

    Graphic* ownShape = nullptr;
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        Component& component = object.ComponentAt(i);
        auto* graphic = component.Enabled() ? dynamic_cast<Graphic*>(&component) : nullptr;
        if (!graphic)
            continue;
        // Without a shape source, the object's first enabled graphic is the shape, and it reaches
        // the screen only if the mask shows it. Further graphics are drawn as usual, outside this
        // object's own mask.
        const bool isShape = mask && !mask->HasShapeSource() && !ownShape;
        if (isShape)
            ownShape = graphic;
        if (!isShape || mask->ShowsMaskGraphic())
            graphic->Draw(context, alpha);
    }

    bool masking = false;
    if (mask && (ownShape || mask->HasShapeSource())) {
        Graphic* shape = ownShape;
        if (!shape && mask->ShapeSource() && mask->ShapeSource()->IsActiveAndEnabled())
            shape = mask->ShapeSource();
        // One recorder serves all masks of the canvas, so the previous shape has to go first.
        m_maskShape.Clear();
        if (shape)
            RecordShape(*shape);
        // With nothing recorded, an inverted mask hides nothing, so the children are drawn
        // unmasked; a plain mask hides them all.
        masking = !m_maskShape.Empty();
        if (masking)
            context.BeginMask(m_maskShape.RecordedTexture(), m_maskShape.Vertices(), m_maskShape.Indices(),
                              mask->IsInverted());
        else if (!mask->IsInverted())
            return; // a mask with no shape shows nothing
    }

    object.ForEachChild([&](Object& child) {
        if (child.ActiveSelf())
            DrawObject(child, alpha, context);
    });
    if (masking)
        context.EndMask();
}

} // namespace engine
