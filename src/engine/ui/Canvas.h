#pragma once

#include "engine/core/Component.h"
#include "engine/render/GeometryRecorder.h"
#include "engine/ui/BatchingContext.h"

#include <glm/glm.hpp>

namespace engine {

class DrawContext;
class Graphic;
class Object;

// The root of an interface. It covers the screen (in layout units set by a
// CanvasScaler on the same object, else in pixels) and draws its subtree in
// hierarchy order, parents before children, through canvas groups and masks; draws that do not
// overlap may be reordered so that those of one texture batch together.
class Canvas : public Component
{
public:
    Canvas() = default;
    Canvas(const Canvas& other) : Component(other), m_sortOrder(other.m_sortOrder) {}

    // Canvases draw by increasing sort order, then in the order they were enabled.
    int SortOrder() const { return m_sortOrder; }
    void SetSortOrder(int order) { m_sortOrder = order; }
    // Screen pixels per layout unit.
    float ScaleFactor() const { return m_scale; }

    // Fits the canvas to the screen now (it also does so each frame the screen or
    // the scaler changes).
    void FitToScreen();
    void Draw(DrawContext& context);

    void OnCreate() override { FitToScreen(); }
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;

private:
    void DrawObject(Object& object, float alpha, DrawContext& context);
    void RecordShape(Graphic& graphic);

    int m_sortOrder = 0;
    float m_scale = 1;
    glm::vec2 m_fittedScreen{0};
    float m_fittedScale = 0;
    GeometryRecorder m_maskShape;
    BatchingContext m_batching;
};

} // namespace engine
