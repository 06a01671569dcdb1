/*
 * Climbs from an object through its ancestors and refuses at the first enabled group that is not
 * interactable.
 */
#include "engine/ui/GroupRules.h"

#include "engine/core/Object.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

bool GroupsAllowInteraction(const Object& object)
{
    for (const Object* current = &object; current; current = current->Parent()) {
        bool stop = false;
        for (std::size_t i = 0; i < current->ComponentCount(); ++i) {
            const auto* group = dynamic_cast<const CanvasGroup*>(&current->ComponentAt(i));
            if (!group || !group->Enabled())
                continue;
            if (!group->IsInteractable())
                return false;
            // Only noted here, so that another group on the same object can still refuse before
            // the climb ends.
            stop = stop || group->IgnoresParentGroups();
        }
        if (stop)
            return true;
    }
    return true;
}

} // namespace engine
