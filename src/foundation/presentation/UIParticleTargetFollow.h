#pragma once

#include "engine/core/Component.h"
#include "engine/core/Weak.h"
#include "engine/particles/ParticleSystem.h"

#include <vector>

namespace morsel {

// Pulls the particles of the system on its object (and under it, with children) towards a
// goal once they have lived a share of their life, and ends those that have passed it.
class UIParticleTargetFollow : public engine::Component
{
public:
    void SetGoal(engine::Object* goal) { m_goal = goal; }
    void SetWithChildren(bool withChildren) { m_withChildren = withChildren; }
    // Layout units of the systems per unit of the pull; 0 takes the systems' own scale.
    void SetScale(float scale) { m_scale = scale; }
    // The share of its life a particle lives before it is pulled.
    void SetStartLifeRatio(float ratio) { m_startLifeRatio = ratio; }
    void SetMagnetMultiplier(float multiplier) { m_magnetMultiplier = multiplier; }

    void OnUpdate() override;

private:
    void Gather();
    void Steer(engine::ParticleSystem& system, const engine::Object& goal);

    engine::Weak<engine::Object> m_goal;
    bool m_withChildren = false;
    std::vector<engine::Weak<engine::ParticleSystem>> m_system;
    bool m_gathered = false;
    float m_scale = 0;
    float m_startLifeRatio = 0;
    float m_magnetMultiplier = 1;
};

} // namespace morsel
