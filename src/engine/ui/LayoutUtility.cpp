#include "engine/ui/LayoutUtility.h"

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutSource.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace engine::layout {
namespace {

constexpr float kTolerance = 1e-4f;

bool Differs(float a, float b)
{
    return std::abs(a - b) > kTolerance;
}

template <typename Value> float Property(const Object& object, float fallback, Value value)
{
    float result = fallback;
    int bestPriority = INT_MIN;
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        Component& component = object.ComponentAt(i);
        const auto* source = dynamic_cast<const LayoutSource*>(&component);
        if (!source || !component.IsActiveAndEnabled())
            continue;
        const int priority = source->LayoutPriority();
        if (priority < bestPriority)
            continue;
        const float found = value(*source);
        if (found < 0)
            continue;
        result = priority > bestPriority ? found : std::max(result, found);
        bestPriority = priority;
    }
    return result;
}

bool HasLiveGroup(const Object& object)
{
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        Component& component = object.ComponentAt(i);
        if (dynamic_cast<const LayoutGroup*>(&component) && component.IsActiveAndEnabled())
            return true;
    }
    return false;
}

void MarkControllers(Object& object)
{
    LayoutQueue& queue = Scene::Current()->Layout();
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        Component& component = object.ComponentAt(i);
        if (dynamic_cast<LayoutController*>(&component) && component.IsActiveAndEnabled())
            queue.MarkDirty(component);
    }
}

} // namespace

LayoutSizes SizesOf(const Object& object, int axis)
{
    LayoutSizes sizes;
    sizes.min = Property(object, 0, [axis](const LayoutSource& s) { return s.MinSize(axis); });
    sizes.preferred = std::max(
        sizes.min, Property(object, 0, [axis](const LayoutSource& s) { return s.PreferredSize(axis); }));
    sizes.flexible = Property(object, 0, [axis](const LayoutSource& s) { return s.FlexibleSize(axis); });
    return sizes;
}

bool TakesPart(const Object& child)
{
    if (!child.ActiveSelf())
        return false;
    for (std::size_t i = 0; i < child.ComponentCount(); ++i) {
        Component& component = child.ComponentAt(i);
        const auto* element = dynamic_cast<const LayoutElement*>(&component);
        if (element && element->IgnoreLayout() && component.IsActiveAndEnabled())
            return false;
    }
    return true;
}

void CollectChildren(const Object& parent, std::vector<Object*>& children)
{
    children.clear();
    parent.ForEachChild([&children](Object& child) {
        if (TakesPart(child))
            children.push_back(&child);
    });
}

void PlaceChild(Object& child, int axis, float position, float size)
{
    RectTransform& rect = child.Rect();
    glm::vec2 anchorMin = rect.AnchorMin();
    glm::vec2 anchorMax = rect.AnchorMax();
    anchorMin[axis] = anchorMax[axis] = axis == 0 ? 0.0f : 1.0f;
    rect.SetAnchors(anchorMin, anchorMax);

    glm::vec2 sizeDelta = rect.SizeDelta();
    if (Differs(sizeDelta[axis], size)) {
        sizeDelta[axis] = size;
        rect.SetSizeDelta(sizeDelta);
    }
    const glm::vec2 pivot = rect.Pivot();
    const float wanted = axis == 0 ? position + size * pivot.x : -position - size * (1 - pivot.y);
    glm::vec2 anchored = rect.AnchoredPosition();
    if (Differs(anchored[axis], wanted)) {
        anchored[axis] = wanted;
        rect.SetAnchoredPosition(anchored);
    }
}

void SetSizeAlong(Object& object, int axis, float size)
{
    RectTransform& rect = object.Rect();
    glm::vec2 current = rect.Size();
    if (!Differs(current[axis], size))
        return;
    current[axis] = size;
    rect.SetSize(current);
}

void MarkLayoutDirty(Object& object)
{
    MarkControllers(object);
    for (Object* parent = object.Parent(); parent && HasLiveGroup(*parent); parent = parent->Parent())
        MarkControllers(*parent);
}

} // namespace engine::layout
