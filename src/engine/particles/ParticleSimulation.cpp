/*
 * Keeps the list of active self-moving graphics and steps them once a frame, in the layout phase.
 * Enabling a graphic adds it to the current scene's list and disabling takes it out. Since a step
 * can trigger either, entries are blanked during a pass and swept out afterwards.
 */
#include "engine/particles/ParticleSimulation.h"

#include <algorithm>

namespace engine {

void SimulatedGraphic::OnEnable()
{
    Scene::Current()->System<ParticleSimulation>().Add(*this);
}

void SimulatedGraphic::OnDisable()
{
    if (Scene* scene = Scene::Current())
        if (auto* simulation = scene->FindSystem<ParticleSimulation>())
            simulation->Remove(*this);
}

void ParticleSimulation::Add(SimulatedGraphic& graphic)
{
    if (std::find(m_graphics.begin(), m_graphics.end(), &graphic) == m_graphics.end())
        m_graphics.emplace_back(&graphic);
}

void ParticleSimulation::Remove(SimulatedGraphic& graphic)
{
    for (auto& entry : m_graphics)
        if (entry == &graphic)
            entry.Reset();
    if (!m_stepping)
        std::erase_if(m_graphics, [](const auto& entry) { return !entry; });
}

std::size_t ParticleSimulation::Count() const
{
    return static_cast<std::size_t>(
        std::count_if(m_graphics.begin(), m_graphics.end(), [](const auto& entry) { return bool(entry); }));
}

void ParticleSimulation::OnFrame(FramePhase phase)
{
    if (phase != FramePhase::Layout || m_graphics.empty())
        return;
    m_stepping = true;
    // A step may stop, disable or destroy its own object, or start another effect.
    const std::size_t count = m_graphics.size();
    // Going by index up to the starting count copes with the vector growing meanwhile; a graphic
    // added during the pass first steps in the next one.
    for (std::size_t i = 0; i < count; ++i)
        if (SimulatedGraphic* graphic = m_graphics[i].Get())
            graphic->Step(m_scene.Clock());
    m_stepping = false;
    std::erase_if(m_graphics, [](const auto& entry) { return !entry; });
}

} // namespace engine
