#include "engine/ui/GraphicRaycaster.h"

#include "engine/core/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {
namespace {

bool LetsRaycastsThrough(const Object& object)
{
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        const auto* group = dynamic_cast<const CanvasGroup*>(&object.ComponentAt(i));
        if (group && group->Enabled() && !group->BlocksRaycasts())
            return true;
    }
    return false;
}

bool HitsOwnGraphic(const Object& object, glm::vec2 point)
{
    for (std::size_t i = object.ComponentCount(); i-- > 0;) {
        const auto* graphic = dynamic_cast<const Graphic*>(&object.ComponentAt(i));
        if (graphic && graphic->IsRaycastTarget() && graphic->IsActiveAndEnabled() && graphic->HitTest(point))
            return true;
    }
    return false;
}

} // namespace

Object* RaycastGraphics(const Object& root, glm::vec2 screenPoint)
{
    if (!root.ActiveSelf() || root.IsPendingDestroy() || LetsRaycastsThrough(root))
        return nullptr;
    for (std::size_t i = root.ChildCount(); i-- > 0;)
        if (Object* hit = RaycastGraphics(root.Child(i), screenPoint))
            return hit;
    return HitsOwnGraphic(root, screenPoint) ? const_cast<Object*>(&root) : nullptr;
}

} // namespace engine
