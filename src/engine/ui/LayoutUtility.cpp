/*
 * Gives layout controllers their shared measuring and placing. SizesOf() merges what an object's
 * live components say about one axis, and PlaceChild() and SetSizeAlong() write the results into
 * rectangles. MarkLayoutDirty() queues the controllers that a change may concern on the current
 * scene's layout queue. Sizes and positions are compared with a small tolerance before writing, so
 * rounding differences do not set off another round.
 */
#include "engine/ui/LayoutUtility.h"

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutSource.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <optional>

namespace engine::layout {
namespace {

constexpr float kTolerance = 1e-4f;

bool Differs(float a, float b)
{
    return std::abs(a - b) > kTolerance;
}

struct SourceValues
{
    int priority = 0;
    float values[3] = {-1, -1, -1}; // min, preferred, flexible; negative has no say
};

// What a component says about its object's size: layout sources, and texts and
// pictures, which would like their own size.
std::optional<SourceValues> ValuesOf(Component& component, int axis)
{
    // This test comes first, so a label or image that also implements LayoutSource would speak
    // through that interface alone.
    if (const auto* source = dynamic_cast<const LayoutSource*>(&component))
        return SourceValues{source->LayoutPriority(),
                            {source->MinSize(axis), source->PreferredSize(axis), source->FlexibleSize(axis)}};
    // A minimum of 0 lets a group squeeze the text below its natural size, and -1 leaves
    // flexibility to other sources.
    if (auto* label = dynamic_cast<Label*>(&component))
        return SourceValues{0, {0, label->NaturalSize()[axis], -1}};
    if (const auto* image = dynamic_cast<const Image*>(&component); image && image->GetSprite()) {
        const Sprite& sprite = *image->GetSprite();
        const bool stretched = image->Type() == ImageType::Sliced || image->Type() == ImageType::Tiled;
        // A stretched picture asks only for its two borders on the axis: 12 and 12 pixels at 2
        // pixels per unit make 12 units. The lower bound on pixelsPerUnit keeps the division away
        // from zero.
        const float pixels = stretched ? sprite.border[axis] + sprite.border[axis + 2] : sprite.Size()[axis];
        return SourceValues{0, {0, pixels / std::max(sprite.pixelsPerUnit, 1e-4f), -1}};
    }
    return std::nullopt;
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

// Takes in every live LayoutController on the object, not just groups.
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
    float best[3] = {0, 0, 0};
    int bestPriority[3] = {INT_MIN, INT_MIN, INT_MIN};
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        Component& component = object.ComponentAt(i);
        if (!component.IsActiveAndEnabled())
            continue;
        const std::optional<SourceValues> said = ValuesOf(component, axis);
        for (int k = 0; said && k < 3; ++k) {
            const float value = said->values[k];
            // Each of the three sizes is decided separately. An element with priority 1, preferred
            // 80 and min -1 overrides a label's preferred 120 at priority 0, while the label's min
            // of 0 still stands.
            if (value < 0 || said->priority < bestPriority[k])
                continue;
            best[k] = said->priority > bestPriority[k] ? value : std::max(best[k], value);
            bestPriority[k] = said->priority;
        }
    }
    return {best[0], std::max(best[0], best[1]), best[2]};
}

bool TakesPart(const Object& child)
{
    if (!child.ActiveSelf())
        return false;
    for (std::size_t i = 0; i < child.ComponentCount(); ++i) {
        Component& component = child.ComponentAt(i);
        // A request to be ignored counts only while its element is live; a disabled element leaves
        // the child in the layout.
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
    // Both anchors meet at one edge on this axis, so the size delta below is the child's full size
    // there. The other axis keeps its anchors.
    anchorMin[axis] = anchorMax[axis] = axis == 0 ? 0.0f : 1.0f;
    rect.SetAnchors(anchorMin, anchorMax);

    glm::vec2 sizeDelta = rect.SizeDelta();
    if (Differs(sizeDelta[axis], size)) {
        sizeDelta[axis] = size;
        rect.SetSizeDelta(sizeDelta);
    }
    const glm::vec2 pivot = rect.Pivot();
    // Vertical positions count down from the top edge and the pivot is measured from the bottom:
    // position 10, height 40 and pivot 0.25 give -10 - 30 = -40. Horizontally the same numbers
    // give 10 + 10 = 20.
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
    // Starting from the current size leaves the other axis as it was.
    current[axis] = size;
    rect.SetSize(current);
}

void MarkLayoutDirty(Object& object)
{
    MarkControllers(object);
    // The climb ends at the first parent without a live group, because a group above that one
    // measures it by its own components, not by what lies inside it.
    for (Object* parent = object.Parent(); parent && HasLiveGroup(*parent); parent = parent->Parent())
        MarkControllers(*parent);
}

} // namespace engine::layout
