/*
 * Copies particle templates into the scene by id. An id has to pass two lookups, the registered
 * ids loaded at creation and then the authored template list. Both CreateParticle overloads share
 * Make and differ in the parent and in whether the position is local or world. Null comes back
 * when there is no template, so callers must check the result.
 */
#include "foundation/presentation/ParticleManager.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"

#include <algorithm>

namespace morsel {

void ParticleManager::OnCreate()
{
    Singleton<ParticleManager>::OnCreate();
    m_ids = IdList::Load<ParticleIds>();
    if (!m_ids)
        engine::Log::Info("ParticleIds file not found in Resources");
}

engine::ParticleSystem* ParticleManager::GetParticlePrefab(std::string_view id) const
{
    // Without a loaded id list every id is refused here, even one that has a template.
    if (!m_ids || !m_ids->Exists(id)) {
        engine::Log::Warning("{} is not registered in ParticleIds file", id);
        return nullptr;
    }
    const auto found = std::find_if(m_particlesList.begin(), m_particlesList.end(),
                                    [id](const ParticleData& data) { return data.Id == id; });
    // A registered id with no template gives null without a warning. If an id is listed twice, the
    // first entry wins.
    return found == m_particlesList.end() ? nullptr : found->Prefab.Get();
}

engine::ParticleSystem* ParticleManager::Make(std::string_view id, engine::Object& parent, bool selfDestruct)
{
    const engine::ParticleSystem* prefab = GetParticlePrefab(id);
    if (!prefab)
        return nullptr;
    engine::Object& effect = engine::Scene::Current()->Instantiate(prefab->GetObject(), &parent, false);
    // The copy starts with the template's own transform; resetting scale and rotation makes
    // effects look the same however the template was placed.
    effect.Rect().SetLocalScale({1, 1, 1});
    effect.Rect().SetLocalRotation(glm::quat(1, 0, 0, 0));
    auto& system = effect.Require<engine::ParticleSystem>();
    // Set on the copy, so the template keeps its own stop action, and set before activation, so it
    // already holds when the copy starts to play.
    if (selfDestruct)
        system.Settings().stopAction = engine::StopAction::Destroy;
    // Templates may wait inactive; the copy plays as soon as it is active.
    effect.SetActive(true);
    return &system;
}

engine::ParticleSystem* ParticleManager::CreateParticle(std::string_view id, engine::Object& parent,
                                                        glm::vec3 localPosition, bool selfDestruct)
{
    engine::ParticleSystem* system = Make(id, parent, selfDestruct);
    // Make has already activated the effect by now; the position is set afterwards, within the
    // same call.
    if (system)
        system->Rect().SetLocalPosition(localPosition);
    return system;
}

engine::ParticleSystem* ParticleManager::CreateParticle(std::string_view id, glm::vec3 worldPosition,
                                                        bool selfDestruct)
{
    // The effect belongs to the manager's object, so it does not go away with whatever the point
    // was taken from.
    engine::ParticleSystem* system = Make(id, GetObject(), selfDestruct);
    if (system)
        system->Rect().SetPosition(worldPosition);
    return system;
}

} // namespace morsel
