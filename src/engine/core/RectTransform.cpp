/*
 * Turns anchors, pivot, offsets, rotation and scale into a local rectangle and a cached world
 * matrix. Setters store values and mark the matrices of the object and its descendants stale;
 * changes that can affect the size also notify the owner. The matrix is rebuilt on the next
 * LocalToWorld call, which climbs through the parents. Layout can rewrite these values, so reads
 * that depend on it flush the layout queue first.
 */
#include "engine/core/RectTransform.h"

#include "engine/core/LayoutQueue.h"
#include "engine/core/Object.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine {

void RectTransform::CopyValuesFrom(const RectTransform& other)
{
    m_anchorMin = other.m_anchorMin;
    m_anchorMax = other.m_anchorMax;
    m_pivot = other.m_pivot;
    m_anchoredPosition = other.m_anchoredPosition;
    m_sizeDelta = other.m_sizeDelta;
    m_localZ = other.m_localZ;
    m_localRotation = other.m_localRotation;
    m_localScale = other.m_localScale;
    // The fields are written directly so that one notification covers them all, where the setters
    // would send several.
    SizeChanged();
}

glm::vec2 RectTransform::AnchoredPosition() const
{
    LayoutQueue::FlushPending();
    return m_anchoredPosition;
}

glm::vec2 RectTransform::SizeDelta() const
{
    LayoutQueue::FlushPending();
    return m_sizeDelta;
}

void RectTransform::SetAnchorMin(glm::vec2 value)
{
    SetAnchors(value, m_anchorMax);
}
void RectTransform::SetAnchorMax(glm::vec2 value)
{
    SetAnchors(m_anchorMin, value);
}

void RectTransform::SetAnchors(glm::vec2 min, glm::vec2 max)
{
    if (min == m_anchorMin && max == m_anchorMax)
        return;
    m_anchorMin = min;
    m_anchorMax = max;
    SizeChanged();
}

void RectTransform::SetPivot(glm::vec2 value)
{
    if (value == m_pivot)
        return;
    m_pivot = value;
    SizeChanged();
}

void RectTransform::SetAnchoredPosition(glm::vec2 value)
{
    if (value == m_anchoredPosition)
        return;
    m_anchoredPosition = value;
    PlacementChanged();
    // Moving leaves the object's own size alone, so the parent is told instead of the owner. An
    // object without a parent tells nobody.
    if (Object* parent = m_owner->Parent())
        parent->NotifyChildMoved();
}

void RectTransform::SetSizeDelta(glm::vec2 value)
{
    if (value == m_sizeDelta)
        return;
    m_sizeDelta = value;
    SizeChanged();
}

glm::vec2 RectTransform::OffsetMin() const
{
    // With position 10, size delta 100 and pivot 0.5 on one axis, the minimum offset is -40 and
    // the maximum is 60.
    return AnchoredPosition() - SizeDelta() * m_pivot;
}

glm::vec2 RectTransform::OffsetMax() const
{
    return AnchoredPosition() + SizeDelta() * (glm::vec2(1) - m_pivot);
}

void RectTransform::SetOffsetMin(glm::vec2 value)
{
    // Moves the minimum corner and keeps the maximum one. From offsets -40 and 60 with pivot 0.5,
    // setting -20 shrinks the size delta to 80 and moves the position from 10 to 20, so the
    // maximum is still 60. OffsetMin also flushes pending layouts before the fields are changed.
    const glm::vec2 offset = value - OffsetMin();
    m_sizeDelta -= offset;
    m_anchoredPosition += offset * (glm::vec2(1) - m_pivot);
    SizeChanged();
}

void RectTransform::SetOffsetMax(glm::vec2 value)
{
    // The mirror case: the position takes the pivot's share of the growth, which keeps the minimum
    // corner in place.
    const glm::vec2 offset = value - OffsetMax();
    m_sizeDelta += offset;
    m_anchoredPosition += offset * m_pivot;
    SizeChanged();
}

void RectTransform::Fill()
{
    m_anchorMin = {0, 0};
    m_anchorMax = {1, 1};
    m_anchoredPosition = {0, 0};
    m_sizeDelta = {0, 0};
    SizeChanged();
}

Rect RectTransform::ParentRect() const
{
    const Object* parent = m_owner->Parent();
    // Without a parent the rectangle is empty, so anchors add nothing and the size is just
    // m_sizeDelta.
    return parent ? parent->Rect().LocalRect() : Rect{};
}

Rect RectTransform::LocalRect() const
{
    LayoutQueue::FlushPending();
    const Rect parent = ParentRect();
    // In a parent 200 wide, anchors 0 to 1 and a size delta of -20 give a width of 180, and pivot
    // 0.5 puts x at -90.
    const glm::vec2 size = (m_anchorMax - m_anchorMin) * parent.Size() + m_sizeDelta;
    return {-m_pivot.x * size.x, -m_pivot.y * size.y, size.x, size.y};
}

void RectTransform::SetSize(glm::vec2 size)
{
    const Rect parent = ParentRect();
    // LocalRect solved for the size delta: 180 wide in that same parent gives -20 again.
    SetSizeDelta(size - (m_anchorMax - m_anchorMin) * parent.Size());
}

void RectTransform::SetWidth(float width)
{
    SetSize({width, Size().y});
}
void RectTransform::SetHeight(float height)
{
    SetSize({Size().x, height});
}

// Finds the point, relative to the parent's pivot, from which the anchored position is measured.
// For a parent spanning -100 to 100, anchors 0 to 1 and pivot 0.25 give -50.
glm::vec2 RectTransform::AnchorReference(const Rect& parentRect) const
{
    const glm::vec2 anchorMin = parentRect.Min() + m_anchorMin * parentRect.Size();
    const glm::vec2 anchorMax = parentRect.Min() + m_anchorMax * parentRect.Size();
    return anchorMin + (anchorMax - anchorMin) * m_pivot;
}

glm::vec3 RectTransform::LocalPosition() const
{
    LayoutQueue::FlushPending();
    return {AnchorReference(ParentRect()) + m_anchoredPosition, m_localZ};
}

void RectTransform::SetLocalPosition(glm::vec3 position)
{
    m_localZ = position.z;
    SetAnchoredPosition(glm::vec2(position) - AnchorReference(ParentRect()));
    // SetAnchoredPosition returns early when x and y are unchanged, so a change of z alone needs
    // this to reach the matrix.
    Invalidate();
}

void RectTransform::SetLocalRotation(glm::quat rotation)
{
    m_localRotation = rotation;
    PlacementChanged();
}

glm::vec3 RectTransform::LocalEulerAngles() const
{
    return glm::degrees(glm::eulerAngles(m_localRotation));
}

void RectTransform::SetLocalEulerAngles(glm::vec3 degrees)
{
    SetLocalRotation(glm::quat(glm::radians(degrees)));
}

void RectTransform::Rotate(glm::vec3 degrees)
{
    // Multiplying on the right turns about the object's own axes; normalizing keeps rounding
    // errors from building up over many turns.
    SetLocalRotation(glm::normalize(m_localRotation * glm::quat(glm::radians(degrees))));
}

void RectTransform::SetLocalScale(glm::vec3 scale)
{
    if (scale == m_localScale)
        return;
    m_localScale = scale;
    PlacementChanged();
}

void RectTransform::ResetLocal()
{
    // This puts the pivot on the parent's pivot, so the anchored position becomes nonzero when the
    // anchors lie elsewhere.
    SetLocalPosition({0, 0, 0});
    SetLocalRotation(glm::quat(1, 0, 0, 0));
    SetLocalScale({1, 1, 1});
}

const glm::mat4& RectTransform::LocalToWorld() const
{
    // Flushed before the test, since a layout may mark this matrix stale.
    LayoutQueue::FlushPending();
    if (m_dirty) {
        const Object* parent = m_owner->Parent();
        const glm::mat4 parentMatrix = parent ? parent->Rect().LocalToWorld() : glm::mat4(1);
        // Points are scaled first, then rotated, then moved, and last taken through the parent's
        // matrix.
        glm::mat4 local = glm::translate(glm::mat4(1), LocalPosition());
        local *= glm::mat4_cast(m_localRotation);
        local = glm::scale(local, m_localScale);
        m_localToWorld = parentMatrix * local;
        m_dirty = false;
    }
    return m_localToWorld;
}

void RectTransform::SetPosition(glm::vec3 world)
{
    const Object* parent = m_owner->Parent();
    const glm::vec3 local = parent ? parent->Rect().InverseTransformPoint(world) : world;
    SetLocalPosition(local);
}

glm::quat RectTransform::Rotation() const
{
    const Object* parent = m_owner->Parent();
    return parent ? parent->Rect().Rotation() * m_localRotation : m_localRotation;
}

glm::vec3 RectTransform::LossyScale() const
{
    // Column lengths are never negative, so a mirrored scale of -2 reads as 2.
    const glm::mat4& matrix = LocalToWorld();
    return {glm::length(glm::vec3(matrix[0])), glm::length(glm::vec3(matrix[1])),
            glm::length(glm::vec3(matrix[2]))};
}

std::array<glm::vec3, 4> RectTransform::WorldCorners() const
{
    const Rect rect = LocalRect();
    return {TransformPoint({rect.x, rect.y, 0}), TransformPoint({rect.x, rect.y + rect.height, 0}),
            TransformPoint({rect.x + rect.width, rect.y + rect.height, 0}),
            TransformPoint({rect.x + rect.width, rect.y, 0})};
}

bool RectTransform::ContainsScreenPoint(glm::vec2 point) const
{
    const glm::vec3 local = InverseTransformPoint({point, 0});
    return LocalRect().Contains(glm::vec2(local));
}

void RectTransform::ParentChanged()
{
    SizeChanged();
}

void RectTransform::SizeChanged()
{
    // Marked stale before the owner is told, so that reading the matrix during the notification
    // gives the new one.
    Invalidate();
    m_owner->NotifyRectChanged();
}

void RectTransform::PlacementChanged()
{
    Invalidate();
}

void RectTransform::Invalidate()
{
    // A stale object's descendants are stale already, because LocalToWorld brings the parent up to
    // date before its child. Clearing m_dirty anywhere else would break this shortcut.
    if (m_dirty)
        return;
    m_dirty = true;
    m_owner->ForEachChild([](Object& child) { child.Rect().Invalidate(); });
}

} // namespace engine
