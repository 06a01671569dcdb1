#include "engine/ui/GraphicRaycaster.h"

#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"

#include <algorithm>

namespace engine {
namespace {

// Whether nothing in the object's subtree can be hit: a group lets hits through.
bool LetsHitsThrough(const Object& object)
{
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        const auto* group = dynamic_cast<const CanvasGroup*>(&object.ComponentAt(i));
        if (group && group->Enabled() && !group->BlocksRaycasts())
            return true;
    }
    return false;
}

// Whether the object's children can be seen at the point: a mask clips them, as it
// does when they are drawn, but not its own graphic.
bool ShowsChildrenAt(const Object& object, glm::vec2 point)
{
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        const auto* mask = dynamic_cast<const Mask*>(&object.ComponentAt(i));
        if (mask && mask->Enabled() && !mask->IsVisibleAt(point))
            return false;
    }
    return true;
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

Object* RaycastObject(const Object& object, glm::vec2 point)
{
    if (!object.ActiveSelf() || object.IsPendingDestroy() || LetsHitsThrough(object))
        return nullptr;
    if (ShowsChildrenAt(object, point))
        for (std::size_t i = object.ChildCount(); i-- > 0;)
            if (Object* hit = RaycastObject(object.Child(i), point))
                return hit;
    return HitsOwnGraphic(object, point) ? const_cast<Object*>(&object) : nullptr;
}

bool IsRootCanvas(const Canvas& canvas)
{
    const Object* parent = canvas.GetObject().Parent();
    return canvas.IsActiveAndEnabled() && (!parent || !parent->GetComponentInParent<Canvas>());
}

} // namespace

Object* GraphicRaycaster::Raycast(const Scene& scene, glm::vec2 screenPoint)
{
    m_canvases.clear();
    scene.FindObjectsOfType(m_canvases);
    std::erase_if(m_canvases, [](const Canvas* canvas) { return !IsRootCanvas(*canvas); });
    // Canvases draw by sort order, then in hierarchy order.
    std::stable_sort(m_canvases.begin(), m_canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->SortOrder() < b->SortOrder(); });
    for (std::size_t i = m_canvases.size(); i-- > 0;)
        if (Object* hit = RaycastObject(m_canvases[i]->GetObject(), screenPoint))
            return hit;
    return nullptr;
}

} // namespace engine
