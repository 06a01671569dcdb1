#pragma once

#include "engine/core/Scene.h"
#include "engine/ui/Graphic.h"

#include <vector>

namespace engine {

// A graphic that moves on its own each frame (particles, trails): it steps while
// its object is active, in the scene's layout phase, before drawing.
class SimulatedGraphic : public Graphic
{
public:
    void OnEnable() override;
    void OnDisable() override;
    virtual void Step(const FrameClock& clock) = 0;

protected:
    SimulatedGraphic() { SetRaycastTarget(false); }
    SimulatedGraphic(const SimulatedGraphic& other) = default;
};

// Steps the scene's active particle systems and trails.
class ParticleSimulation final : public SceneSystem
{
public:
    explicit ParticleSimulation(Scene& scene) : m_scene(scene) {}

    void Add(SimulatedGraphic& graphic);
    void Remove(SimulatedGraphic& graphic);
    std::size_t Count() const;
    void OnFrame(FramePhase phase) override;

private:
    Scene& m_scene;
    std::vector<Weak<SimulatedGraphic>> m_graphics; // null where one left during a pass
    bool m_stepping = false;
};

} // namespace engine
