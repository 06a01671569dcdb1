#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/ChildLink.h"
#include "engine/ui/PointerHandlers.h"

#include <glm/glm.hpp>

namespace engine {

// Scrolls a content object inside a viewport by dragging and by the wheel, with
// inertia after a fling and elastic or clamped ends. Positions are normalized 0..1:
// 0 shows the left or bottom end of the content, 1 the right or top end. Moves on
// unscaled time, so it scrolls while the game is paused.
class ScrollRect : public Component,
                   public InitializePotentialDragHandler,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler,
                   public ScrollHandler
{
public:
    enum class Movement
    {
        Unrestricted,
        Elastic, // may be pulled past an end, and springs back
        Clamped,
    };

    ScrollRect() = default;
    ScrollRect(const ScrollRect& other);

    // Raised with the normalized position whenever the content moves or resizes.
    Event<glm::vec2> OnValueChanged;

    Object* Content() const { return m_content.Get(GetObject()); }
    void SetContent(Object* content) { m_content.Set(content); }
    // The visible area; the scroll view's own object unless another is set.
    Object& Viewport() const;
    void SetViewport(Object* viewport) { m_viewport.Set(viewport); }

    bool Horizontal() const { return m_horizontal; }
    void SetHorizontal(bool scrolls) { m_horizontal = scrolls; }
    bool Vertical() const { return m_vertical; }
    void SetVertical(bool scrolls) { m_vertical = scrolls; }
    Movement MovementType() const { return m_movement; }
    void SetMovementType(Movement movement) { m_movement = movement; }
    // About how long, in seconds, the content takes to spring back from past an end.
    float Elasticity() const { return m_elasticity; }
    void SetElasticity(float seconds) { m_elasticity = seconds; }
    bool Inertia() const { return m_inertia; }
    void SetInertia(bool inertia) { m_inertia = inertia; }
    // The share of its speed that a flung content keeps after one second.
    float DecelerationRate() const { return m_decelerationRate; }
    void SetDecelerationRate(float rate) { m_decelerationRate = rate; }
    // Layout units moved per wheel step.
    float ScrollSensitivity() const { return m_scrollSensitivity; }
    void SetScrollSensitivity(float units) { m_scrollSensitivity = units; }

    // Layout units per second.
    glm::vec2 Velocity() const { return m_velocity; }
    void SetVelocity(glm::vec2 velocity) { m_velocity = velocity; }
    void StopMovement() { m_velocity = glm::vec2(0); }
    bool IsDragging() const { return m_dragging; }

    glm::vec2 NormalizedPosition() const { return {NormalizedAlong(0), NormalizedAlong(1)}; }
    void SetNormalizedPosition(glm::vec2 position);
    float HorizontalNormalizedPosition() const { return NormalizedAlong(0); }
    void SetHorizontalNormalizedPosition(float position) { SetNormalizedAlong(0, position); }
    float VerticalNormalizedPosition() const { return NormalizedAlong(1); }
    void SetVerticalNormalizedPosition(float position) { SetNormalizedAlong(1, position); }

    void OnInitializePotentialDrag(PointerEventData& data) override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;
    void OnScroll(PointerEventData& data) override;
    void OnLateUpdate() override;
    void OnDisable() override;

private:
    struct Bounds
    {
        glm::vec2 min{0};
        glm::vec2 max{0};
        glm::vec2 Size() const { return max - min; }
        friend bool operator==(const Bounds&, const Bounds&) = default;
    };

    bool Scrolls(int axis) const { return axis == 0 ? m_horizontal : m_vertical; }
    Bounds ViewBounds() const;
    // The content in the viewport's space, grown to the view's size where it is smaller.
    Bounds ContentBounds() const;
    // How far the content must move so that, moved by `delta`, it covers the view.
    glm::vec2 Offset(glm::vec2 delta) const;
    glm::vec2 LocalPointer(glm::vec2 screenPoint) const;
    void SetContentPosition(glm::vec2 position);
    void Settle(float deltaTime);
    float NormalizedAlong(int axis) const;
    void SetNormalizedAlong(int axis, float position);

    ChildLink m_content;
    ChildLink m_viewport;
    bool m_horizontal = true;
    bool m_vertical = true;
    Movement m_movement = Movement::Elastic;
    float m_elasticity = 0.1f;
    bool m_inertia = true;
    float m_decelerationRate = 0.135f;
    float m_scrollSensitivity = 60;

    glm::vec2 m_velocity{0};
    bool m_dragging = false;
    glm::vec2 m_pointerStart{0};
    glm::vec2 m_contentStart{0};
    glm::vec2 m_previousPosition{0};
    Bounds m_previousContent;
    Bounds m_previousView;
};

} // namespace engine
