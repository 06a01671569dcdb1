#pragma once

#include "engine/core/Event.h"
#include "engine/core/Scene.h"
#include "engine/core/Weak.h"

#include <vector>

namespace engine {

class Canvas;
class DrawContext;

// The scene's live canvases, drawn by the host each frame in sort order, then the
// overlay pass for what draws straight to the screen (a frame-time display). A
// frame, between the scene's Advance and FinishFrame:
//     renderer.BeginFrame(width, height, scene.System<RenderSettings>());
//     scene.System<CanvasSystem>().Draw(renderer);
//     renderer.EndFrame();
class CanvasSystem : public SceneSystem
{
public:
    explicit CanvasSystem(Scene& scene);

    void Add(Canvas& canvas);
    void Remove(Canvas& canvas);
    // Draws every root canvas, then raises OnOverlay.
    void Draw(DrawContext& context);
    // How many times the canvases were drawn: none in a run without a screen.
    long DrawnFrames() const { return m_drawnFrames; }

    Event<DrawContext&> OnOverlay;

private:
    std::vector<Weak<Canvas>> m_canvases;
    std::vector<Canvas*> m_order;
    long m_drawnFrames = 0;
};

} // namespace engine
