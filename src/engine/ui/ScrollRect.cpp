/*
 * Moves the content by writing its anchored position, from pointer events and from a late update
 * each frame. A drag places the content relative to where it was when the drag began, while the
 * late update measures the speed of that motion. Once the drag ends, the late update hands over to
 * Settle, which spends that speed as a fling or springs the content back from past an end. Limits
 * come from Offset, which compares the content's and the view's bounds in the viewport's space.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/ScrollMath.h"

#include <cmath>

namespace engine {
namespace {

// Remaining distances below this snap to the end, so that a spring stops moving.
constexpr float kSettled = 0.1f;
// Offsets below this are rounding in the bounds, not content past an end.
constexpr float kRounding = 1e-3f;

} // namespace

// Copies the settings and links only. Velocity, drag state, remembered bounds and the listeners of
// OnValueChanged start afresh, so a copy made in the middle of a drag is not itself dragging.
ScrollRect::ScrollRect(const ScrollRect& other)
    : Component(other), m_content(other.m_content, other.GetObject()),
      m_viewport(other.m_viewport, other.GetObject()), m_horizontal(other.m_horizontal),
      m_vertical(other.m_vertical), m_movement(other.m_movement), m_elasticity(other.m_elasticity),
      m_inertia(other.m_inertia), m_decelerationRate(other.m_decelerationRate),
      m_scrollSensitivity(other.m_scrollSensitivity)
{
}

Object& ScrollRect::Viewport() const
{
    Object* viewport = m_viewport.Get(GetObject());
    return viewport ? *viewport : GetObject();
}

ScrollRect::Bounds ScrollRect::ViewBounds() const
{
    const engine::Rect rect = Viewport().Rect().LocalRect();
    return {rect.Min(), rect.Max()};
}

ScrollRect::Bounds ScrollRect::ContentBounds() const
{
    const Object* content = Content();
    if (!content)
        return {};
    const glm::mat4 toView = Viewport().Rect().WorldToLocal() * content->Rect().LocalToWorld();
    const engine::Rect rect = content->Rect().LocalRect();
    // Starts inside out, so that the first corner sets both ends. All four corners are needed
    // because rotated content may have its extremes at any of them.
    Bounds bounds{glm::vec2(INFINITY), glm::vec2(-INFINITY)};
    for (const glm::vec2 corner : {rect.Min(), glm::vec2(rect.x, rect.y + rect.height), rect.Max(),
                                   glm::vec2(rect.x + rect.width, rect.y)}) {
        const glm::vec2 local(toView * glm::vec4(corner, 0, 1));
        bounds.min = glm::min(bounds.min, local);
        bounds.max = glm::max(bounds.max, local);
    }
    // Content smaller than the view behaves as if as large, placed by its pivot.
    const Bounds viewBounds = ViewBounds();
    const glm::vec2 pivot = content->Rect().Pivot();
    for (int axis = 0; axis < 2; ++axis) {
        const float excess = viewBounds.Size()[axis] - bounds.Size()[axis];
        if (excess > 0) {
            // For example, content 100 high with pivot 1 in a view 300 high has an excess of 200:
            // its lower end drops by 200 and its top stays put.
            bounds.min[axis] -= excess * pivot[axis];
            bounds.max[axis] += excess * (1 - pivot[axis]);
        }
    }
    return bounds;
}

// Works each scrolling axis on its own, and yields 0 where the view is covered. With a view from 0
// to 300 across and content from -50 to 550, a delta of 80 would put the left end at 30, so the
// offset is -30.
glm::vec2 ScrollRect::Offset(glm::vec2 delta) const
{
    glm::vec2 offset(0);
    if (m_movement == Movement::Unrestricted)
        return offset;
    const Bounds view = ViewBounds();
    const Bounds content = ContentBounds();
    for (int axis = 0; axis < 2; ++axis) {
        if (!Scrolls(axis))
            continue;
        const float min = content.min[axis] + delta[axis];
        const float max = content.max[axis] + delta[axis];
        // Vertically the top end wins, so that short content sits at the top.
        if (axis == 1 && max < view.max.y)
            offset.y = view.max.y - max;
        else if (min > view.min[axis])
            offset[axis] = view.min[axis] - min;
        else if (max < view.max[axis])
            offset[axis] = view.max[axis] - max;
    }
    return offset;
}

glm::vec2 ScrollRect::LocalPointer(glm::vec2 screenPoint) const
{
    return glm::vec2(Viewport().Rect().InverseTransformPoint({screenPoint, 0}));
}

void ScrollRect::SetContentPosition(glm::vec2 position)
{
    Object* content = Content();
    if (!content)
        return;
    const glm::vec2 current = content->Rect().AnchoredPosition();
    // An axis that does not scroll keeps its present position, whatever the caller worked out for
    // it.
    if (!m_horizontal)
        position.x = current.x;
    if (!m_vertical)
        position.y = current.y;
    content->Rect().SetAnchoredPosition(position);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&)
{
    // Ends a running fling before any drag has begun.
    m_velocity = glm::vec2(0);
}

void ScrollRect::OnBeginDrag(PointerEventData& data)
{
    Object* content = Content();
    if (!content)
        return;
    // From the press, so that the content stays under the finger past the threshold.
    m_pointerStart = LocalPointer(data.pressPosition);
    m_contentStart = content->Rect().AnchoredPosition();
    m_dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& data)
{
    Object* content = Content();
    if (!m_dragging || !content)
        return;
    // Measured from the start of the drag, not added up event by event, so content held back at an
    // end lines up with the pointer again when the pointer returns.
    glm::vec2 position = m_contentStart + LocalPointer(data.position) - m_pointerStart;
    const glm::vec2 offset = Offset(position - content->Rect().AnchoredPosition());
    // This puts the content exactly at its end; an elastic view then gives part of the pull back.
    // Pulled 100 past the end of a view of 300, the offset is -100 and RubberDelta about -46.5, so
    // the content rests about 46.5 past the end.
    position += offset;
    if (m_movement == Movement::Elastic) {
        const glm::vec2 viewSize = ViewBounds().Size();
        for (int axis = 0; axis < 2; ++axis)
            if (offset[axis] != 0)
                position[axis] -= scroll::RubberDelta(offset[axis], viewSize[axis]);
    }
    SetContentPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData&)
{
    m_dragging = false;
}

void ScrollRect::OnScroll(PointerEventData& data)
{
    Object* content = Content();
    if (!content)
        return;
    glm::vec2 delta = data.scrollDelta;
    delta.y = -delta.y; // a wheel turned up shows what lies above
    // With a single scrolling axis, the stronger wheel direction drives it. A delta of (2, -0.5)
    // in a vertical view becomes (0, 2), which is 120 units at the default sensitivity.
    if (m_vertical && !m_horizontal) {
        if (std::abs(delta.x) > std::abs(delta.y))
            delta.y = delta.x;
        delta.x = 0;
    }
    if (m_horizontal && !m_vertical) {
        if (std::abs(delta.y) > std::abs(delta.x))
            delta.x = delta.y;
        delta.y = 0;
    }
    glm::vec2 position = content->Rect().AnchoredPosition() + delta * m_scrollSensitivity;
    // Elastic content may pass its end here; Settle brings it back over the following frames.
    if (m_movement == Movement::Clamped)
        position += Offset(position - content->Rect().AnchoredPosition());
    SetContentPosition(position);
}

void ScrollRect::OnLateUpdate()
{
    Object* content = Content();
    if (!content)
        return;
    const float deltaTime = Time::UnscaledDeltaTime();
    // The speed below is a division by the frame's time, so a frame of no length is left out.
    if (deltaTime > 0) {
        // During a drag the velocity follows the measured speed gradually, so one uneven frame
        // does not decide the fling. A frame of 0.02 s closes a fifth of the gap; from 0.1 s on
        // the measured speed is taken whole.
        if (!m_dragging)
            Settle(deltaTime);
        else if (m_inertia)
            m_velocity +=
                ((content->Rect().AnchoredPosition() - m_previousPosition) / deltaTime - m_velocity) *
                std::min(1.0f, deltaTime * 10);
    }
    const glm::vec2 position = content->Rect().AnchoredPosition();
    const Bounds view = ViewBounds();
    const Bounds bounds = ContentBounds();
    // The new state is stored before the event is raised, so a listener that moves the content
    // causes another event on the next update.
    if (position != m_previousPosition || view != m_previousView || bounds != m_previousContent) {
        m_previousPosition = position;
        m_previousView = view;
        m_previousContent = bounds;
        OnValueChanged.Raise(NormalizedPosition());
    }
}

// Needs a content object, which OnLateUpdate has checked. Each axis either springs back, coasts or
// stops.
void ScrollRect::Settle(float deltaTime)
{
    glm::vec2 offset = Offset(glm::vec2(0));
    for (int axis = 0; axis < 2; ++axis)
        if (std::abs(offset[axis]) < kRounding)
            offset[axis] = 0;
    // At rest inside the ends there is nothing to move, and the content's position is left for
    // others to set.
    if (offset == glm::vec2(0) && m_velocity == glm::vec2(0))
        return;
    const glm::vec2 current = Content()->Rect().AnchoredPosition();
    glm::vec2 position = current;
    for (int axis = 0; axis < 2; ++axis) {
        if (m_movement == Movement::Elastic && offset[axis] != 0) {
            float speed = m_velocity[axis];
            const float target = current[axis] + offset[axis];
            // The spring starts from the velocity the axis already has and updates it, so a fling
            // that runs past an end slows down and turns round without a jump.
            position[axis] = scroll::SmoothDamp(current[axis], target, speed, m_elasticity, deltaTime);
            if (std::abs(speed) < 1)
                speed = 0;
            if (speed == 0 && std::abs(target - position[axis]) < kSettled)
                position[axis] = target;
            m_velocity[axis] = speed;
        } else if (m_inertia) {
            // The power makes the slowing independent of the frame rate: at a rate of 0.135, a
            // speed of 1000 falls to 135 after one second, however many frames that takes.
            m_velocity[axis] *= std::pow(m_decelerationRate, deltaTime);
            if (std::abs(m_velocity[axis]) < 1)
                m_velocity[axis] = 0;
            position[axis] += m_velocity[axis] * deltaTime;
        } else {
            m_velocity[axis] = 0;
        }
    }
    if (m_movement == Movement::Clamped)
        position += Offset(position - current);
    SetContentPosition(position);
}

void ScrollRect::OnDisable()
{
    // Without this, enabling the view again would resume the old drag or fling.
    m_dragging = false;
    m_velocity = glm::vec2(0);
}

float ScrollRect::NormalizedAlong(int axis) const
{
    const Bounds view = ViewBounds();
    const Bounds content = ContentBounds();
    const float hidden = content.Size()[axis] - view.Size()[axis];
    // Nothing is hidden on this axis, so the division below would be by almost zero. The answer is
    // then one of the two ends.
    if (hidden <= 0.001f)
        return view.min[axis] > content.min[axis] ? 1.0f : 0.0f;
    // With a view from 0 to 300 and content from -150 to 450, 300 units are hidden and 150 of them
    // lie before the view, which gives 0.5.
    return (view.min[axis] - content.min[axis]) / hidden;
}

void ScrollRect::SetNormalizedPosition(glm::vec2 position)
{
    SetNormalizedAlong(0, position.x);
    SetNormalizedAlong(1, position.y);
}

void ScrollRect::SetNormalizedAlong(int axis, float position)
{
    Object* content = Content();
    if (!content)
        return;
    const Bounds view = ViewBounds();
    const Bounds bounds = ContentBounds();
    const float hidden = bounds.Size()[axis] - view.Size()[axis];
    // The reverse of NormalizedAlong. For 0.25 with a view from 0 to 300 and content from -150 to
    // 450, the lower end belongs at -75, so the content moves by +75. Positions outside 0..1 are
    // not clamped and lead past an end.
    const float wantedMin = view.min[axis] - position * hidden;
    glm::vec2 anchored = content->Rect().AnchoredPosition();
    const float target = anchored[axis] + wantedMin - bounds.min[axis];
    if (std::abs(anchored[axis] - target) <= 0.01f)
        return;
    anchored[axis] = target;
    // Set directly and not through SetContentPosition, so code can also place the content along an
    // axis that does not scroll.
    content->Rect().SetAnchoredPosition(anchored);
    m_velocity[axis] = 0;
}

} // namespace engine
