/*
 * Runs Apply() between setting and clearing m_applying, which MarkDirty() reads before queueing
 * the controller on the current scene's layout queue.
 */
#include "engine/ui/LayoutControllerComponent.h"

#include "engine/core/Scene.h"

namespace engine {

void LayoutControllerComponent::ApplyLayout()
{
    if (!IsActiveAndEnabled())
        return;
    m_applying = true;
    Apply();
    m_applying = false;
}

void LayoutControllerComponent::MarkDirty()
{
    if (!m_applying && IsActiveAndEnabled())
        Scene::Current()->Layout().MarkDirty(*this);
}

} // namespace engine
