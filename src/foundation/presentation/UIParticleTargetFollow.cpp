#include "foundation/presentation/UIParticleTargetFollow.h"

#include "engine/core/Object.h"

#include <array>
#include <span>

namespace morsel {
namespace {

// One buffer for every follower: each fills it and writes it back within its own update.
std::array<engine::Particle, 1000>& SharedParticles()
{
    static std::array<engine::Particle, 1000> particles;
    return particles;
}

} // namespace

void UIParticleTargetFollow::Gather()
{
    m_gathered = true;
    std::vector<engine::ParticleSystem*> found;
    if (m_withChildren)
        GetObject().GetComponentsInChildren(found, true);
    else if (auto* own = GetObject().GetComponent<engine::ParticleSystem>())
        found.push_back(own);
    m_system.assign(found.begin(), found.end());
}

void UIParticleTargetFollow::OnUpdate()
{
    if (!m_gathered)
        Gather();
    const engine::Object* goal = m_goal.Get();
    if (!goal)
        return;
    // The engine draws particles in the layout units of their own object, with no scale
    // of a renderer between.
    if (m_scale == 0)
        m_scale = 1;
    for (const auto& handle : m_system)
        if (engine::ParticleSystem* system = handle.Get())
            Steer(*system, *goal);
}

void UIParticleTargetFollow::Steer(engine::ParticleSystem& system, const engine::Object& goal)
{
    // The goal in the space the particles move in: their object's, or the screen's.
    const glm::vec3 world = goal.Rect().Position();
    const bool local = system.Settings().space == engine::SimulationSpace::Local;
    const glm::vec3 target = (local ? system.Rect().InverseTransformPoint(world) : world) / m_scale;

    auto& buffer = SharedParticles();
    const std::size_t count = system.GetParticles(buffer);
    for (engine::Particle& particle : std::span(buffer).first(count)) {
        if (particle.startLifetime <= 0 ||
            1 - particle.remainingLifetime / particle.startLifetime <= m_startLifeRatio)
            continue;
        const glm::vec3 toGoal = target - particle.position;
        const float length = glm::length(toGoal);
        const glm::vec3 direction = length > 0.00001f ? toGoal / length : glm::vec3(0);
        const glm::vec3 pull = direction * m_magnetMultiplier;
        particle.velocity += pull;
        // Heading back against the goal's direction: it has gone past the goal.
        if (glm::dot(target, pull) < -0.3f)
            particle.remainingLifetime = 0;
    }
    system.SetParticles(std::span(buffer).first(count));
}

} // namespace morsel
