/*
 * Computes anchors, pivot, offset and size for the usual ways of placing a node, and copies them
 * to an object's rectangle. Points run from 0 to 1, with y growing upwards.
 */
#include "scene/kit/Place.h"

#include "engine/core/Object.h"

namespace morsel::kit {
namespace {

glm::vec2 AnchorPoint(Anchor anchor)
{
    switch (anchor) {
    case Anchor::Center:
        return {0.5f, 0.5f};
    case Anchor::Top:
        return {0.5f, 1};
    case Anchor::Bottom:
        return {0.5f, 0};
    case Anchor::Left:
        return {0, 0.5f};
    case Anchor::Right:
        return {1, 0.5f};
    case Anchor::TopLeft:
        return {0, 1};
    case Anchor::TopRight:
        return {1, 1};
    case Anchor::BottomLeft:
        return {0, 0};
    case Anchor::BottomRight:
        return {1, 0};
    }
    // Reached only by a value outside the enum, which is then treated as the centre.
    return {0.5f, 0.5f};
}

} // namespace

void Place::ApplyTo(engine::Object& object) const
{
    auto& rect = object.Rect();
    rect.SetAnchors(anchorMin, anchorMax);
    rect.SetPivot(pivot);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
}

Place Fill(float inset)
{
    return Fill(inset, inset, inset, inset);
}

// The size is negative because it is added to the full span. In a parent 100 wide, left 10 and
// right 30 give a size of -40 and a position of -10: 60 wide, centred at 40, so it covers 10 to
// 70.
Place Fill(float left, float bottom, float right, float top)
{
    return {.anchorMin = {0, 0},
            .anchorMax = {1, 1},
            .pivot = {0.5f, 0.5f},
            .position = {(left - right) / 2, (bottom - top) / 2},
            .size = {-(left + right), -(bottom + top)}};
}

// Offsets point up and right, so a node at TopRight needs negative values to move inwards: {-20,
// -20} leaves 20 units to both edges.
Place At(Anchor anchor, glm::vec2 offset, glm::vec2 size)
{
    const glm::vec2 point = AnchorPoint(anchor);
    return {.anchorMin = point, .anchorMax = point, .pivot = point, .position = offset, .size = size};
}

// Only the anchor's height counts, so TopLeft acts like Top. The pivot lies on that edge, so the
// band grows inwards from it.
Place Band(Anchor edge, float height, float offset, float sideInset)
{
    const float y = AnchorPoint(edge).y;
    return {.anchorMin = {0, y},
            .anchorMax = {1, y},
            .pivot = {0.5f, y},
            .position = {0, offset},
            .size = {-2 * sideInset, height}};
}

} // namespace morsel::kit
