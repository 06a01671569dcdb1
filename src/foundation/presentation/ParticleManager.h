#pragma once

#include "engine/particles/ParticleSystem.h"
#include "foundation/content/IdList.h"
#include "foundation/presentation/ParticleData.h"
#include "foundation/utils/Singleton.h"

#include <glm/glm.hpp>
#include <optional>
#include <string_view>
#include <vector>

namespace morsel {

// Makes particle effects by id from the authored list of templates. An effect belongs to the
// object it is put under; a self-destroying one removes itself when its system stops.
class ParticleManager : public Singleton<ParticleManager>
{
public:
    ParticleManager() = default;
    ParticleManager(const ParticleManager&) = delete;

    void SetParticlesList(std::vector<ParticleData> particles) { m_particlesList = std::move(particles); }

    // A new effect at a place under the parent (scale 1, no rotation), or none for an id
    // that is not registered.
    engine::ParticleSystem* CreateParticle(std::string_view id, engine::Object& parent,
                                           glm::vec3 localPosition, bool selfDestruct);
    // The same at a point on screen, under the manager's object.
    engine::ParticleSystem* CreateParticle(std::string_view id, glm::vec3 worldPosition, bool selfDestruct);
    engine::ParticleSystem* GetParticlePrefab(std::string_view id) const;

    void OnCreate() override;

private:
    engine::ParticleSystem* Make(std::string_view id, engine::Object& parent, bool selfDestruct);

    std::vector<ParticleData> m_particlesList;
    std::optional<ParticleIds> m_ids;
};

} // namespace morsel
