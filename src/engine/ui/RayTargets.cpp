/*
 * Keeps weak references to the targets that registered themselves on enabling. A query scans the
 * whole list and keeps the matching target drawn last, so the list's own order matters only
 * between targets that neither draws after the other.
 */
#include "engine/ui/RayTargets.h"

#include "engine/ui/DrawingOrder.h"
#include "engine/ui/RayTarget.h"

namespace engine {

RayTargets& RayTargets::Current()
{
    return Scene::Current()->System<RayTargets>();
}

RayTarget* RayTargets::Topmost(std::string_view layer, glm::vec2 screenPoint) const
{
    RayTarget* found = nullptr;
    for (const Weak<RayTarget>& weak : m_targets) {
        RayTarget* target = weak.Get();
        if (!target || !target->IsActiveAndEnabled() || target->Layer() != layer ||
            !target->Contains(screenPoint))
            continue;
        if (!found || IsDrawnAfter(target->GetObject(), found->GetObject()))
            found = target;
    }
    return found;
}

void RayTargets::Add(RayTarget& target)
{
    // Entries whose target is gone are swept out here, so dead references do not pile up.
    std::erase_if(m_targets, [](const Weak<RayTarget>& item) { return !item; });
    m_targets.emplace_back(&target);
}

void RayTargets::Remove(RayTarget& target)
{
    std::erase_if(m_targets, [&target](const Weak<RayTarget>& item) { return !item || item == &target; });
}

} // namespace engine
