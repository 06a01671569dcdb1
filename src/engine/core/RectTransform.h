#pragma once

#include <array>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

class Object;

struct Rect
{
    float x = 0, y = 0, width = 0, height = 0;

    glm::vec2 Min() const { return {x, y}; }
    glm::vec2 Max() const { return {x + width, y + height}; }
    glm::vec2 Size() const { return {width, height}; }
    glm::vec2 Center() const { return {x + width / 2, y + height / 2}; }
    bool Contains(glm::vec2 point) const
    {
        return point.x >= x && point.y >= y && point.x <= x + width && point.y <= y + height;
    }
    friend bool operator==(const Rect&, const Rect&) = default;
};

// The placement of an object inside its parent's rectangle: anchors, pivot and
// offsets, then rotation and scale. World space is the screen in pixels, y up.
// Reading anything that depends on layout first brings pending layouts up to date.
class RectTransform
{
public:
    explicit RectTransform(Object& owner) : m_owner(&owner) {}
    RectTransform(const RectTransform&) = delete;
    RectTransform& operator=(const RectTransform&) = delete;
    // Takes the placement values of another transform, not its owner.
    void CopyValuesFrom(const RectTransform& other);
    Object& GetObject() const { return *m_owner; }

    glm::vec2 AnchorMin() const { return m_anchorMin; }
    glm::vec2 AnchorMax() const { return m_anchorMax; }
    glm::vec2 Pivot() const { return m_pivot; }
    glm::vec2 AnchoredPosition() const;
    glm::vec2 SizeDelta() const;
    void SetAnchorMin(glm::vec2 value);
    void SetAnchorMax(glm::vec2 value);
    void SetAnchors(glm::vec2 min, glm::vec2 max);
    void SetPivot(glm::vec2 value);
    void SetAnchoredPosition(glm::vec2 value);
    void SetSizeDelta(glm::vec2 value);
    // Offsets of the rectangle's corners from its anchors.
    glm::vec2 OffsetMin() const;
    glm::vec2 OffsetMax() const;
    void SetOffsetMin(glm::vec2 value);
    void SetOffsetMax(glm::vec2 value);
    // Stretches the object over its whole parent.
    void Fill();

    // The rectangle in local space, relative to the pivot.
    Rect LocalRect() const;
    glm::vec2 Size() const { return LocalRect().Size(); }
    // Sets the size on both axes, keeping the anchors.
    void SetSize(glm::vec2 size);
    void SetWidth(float width);
    void SetHeight(float height);

    glm::vec3 LocalPosition() const;
    void SetLocalPosition(glm::vec3 position);
    glm::quat LocalRotation() const { return m_localRotation; }
    void SetLocalRotation(glm::quat rotation);
    glm::vec3 LocalEulerAngles() const;
    void SetLocalEulerAngles(glm::vec3 degrees);
    // Turns about the object's own axes, in degrees.
    void Rotate(glm::vec3 degrees);
    glm::vec3 LocalScale() const { return m_localScale; }
    void SetLocalScale(glm::vec3 scale);
    // Local position (0, 0, 0), no rotation, scale 1.
    void ResetLocal();

    const glm::mat4& LocalToWorld() const;
    glm::mat4 WorldToLocal() const { return glm::inverse(LocalToWorld()); }
    glm::vec3 Position() const { return glm::vec3(LocalToWorld()[3]); }
    void SetPosition(glm::vec3 world);
    glm::quat Rotation() const;
    glm::vec3 LossyScale() const;
    glm::vec3 TransformPoint(glm::vec3 local) const
    {
        return glm::vec3(LocalToWorld() * glm::vec4(local, 1));
    }
    glm::vec3 InverseTransformPoint(glm::vec3 world) const
    {
        return glm::vec3(WorldToLocal() * glm::vec4(world, 1));
    }
    // Corners in world space: bottom left, top left, top right, bottom right.
    std::array<glm::vec3, 4> WorldCorners() const;
    bool ContainsScreenPoint(glm::vec2 point) const;

    // Called by the owner when its parent changes, so that cached values are redone.
    void ParentChanged();

private:
    void SizeChanged();
    void PlacementChanged();
    void Invalidate();
    glm::vec2 AnchorReference(const Rect& parentRect) const;
    Rect ParentRect() const;

    Object* m_owner;
    glm::vec2 m_anchorMin{0.5f, 0.5f};
    glm::vec2 m_anchorMax{0.5f, 0.5f};
    glm::vec2 m_pivot{0.5f, 0.5f};
    glm::vec2 m_anchoredPosition{0, 0};
    glm::vec2 m_sizeDelta{100, 100};
    float m_localZ = 0;
    glm::quat m_localRotation{1, 0, 0, 0};
    glm::vec3 m_localScale{1, 1, 1};

    mutable bool m_dirty = true;
    mutable glm::mat4 m_localToWorld{1};
};

} // namespace engine
