/*
 * Replays the frame's pointer events, then its keys, as calls on handler components. A pointer
 * event other than a cancel moves the pointer, which raycasts, refreshes the hover and, during a
 * press, advances the drag; the press, release or scroll that follows reads the hit left in
 * m_data. Pointer handlers are all given that one m_data, so its fields must be set before the
 * call that shows them. Objects are held between events as weak references, because a handler may
 * destroy them.
 */
#include "engine/ui/EventSystem.h"

#include "engine/ui/EventDispatch.h"
#include "engine/ui/PointerHandlers.h"

#include <algorithm>

namespace engine {
namespace {

using events::Execute;
using events::FindHandler;

bool Contains(const std::vector<Weak<Object>>& chain, const Object* object)
{
    return std::any_of(chain.begin(), chain.end(),
                       [object](const Weak<Object>& item) { return item == object; });
}

} // namespace

EventSystem::EventSystem(Scene& scene) : m_scene(scene)
{
    m_hoverChain.reserve(32);
    m_nextChain.reserve(32);
}

EventSystem& EventSystem::Current()
{
    return Scene::Current()->System<EventSystem>();
}

void EventSystem::OnFrame(FramePhase phase)
{
    if (phase != FramePhase::BeforeUpdate)
        return;
    const InputFrame& input = m_scene.Input();
    for (std::size_t i = 0; i < input.pointer.size(); ++i)
        HandlePointer(input.pointer[i]);
    // Keys come after the pointer events, so a press that selects an object already directs this
    // frame's keys to it.
    DeliverKeys();
}

Object* EventSystem::Raycast(glm::vec2 screenPoint)
{
    return m_raycaster.Raycast(m_scene, screenPoint);
}

void EventSystem::HandlePointer(const PointerEvent& event)
{
    switch (event.kind) {
    case PointerEvent::Kind::Move:
        MoveTo(event.position);
        break;
    case PointerEvent::Kind::Down:
        // A second down without an up ends the earlier press first, before Press overwrites the
        // targets that still need their closing calls.
        if (m_pressed)
            Release();
        MoveTo(event.position);
        Press();
        break;
    case PointerEvent::Kind::Up:
        // Moving first lets the last stretch count: a press that jumps 50 pixels to its release
        // still begins a drag here.
        MoveTo(event.position);
        if (m_pressed)
            Release();
        break;
    case PointerEvent::Kind::Cancel:
        Cancel();
        break;
    case PointerEvent::Kind::Wheel:
        MoveTo(event.position);
        Scroll(event.wheel);
        break;
    }
}

void EventSystem::MoveTo(glm::vec2 position)
{
    m_data.delta = position - m_data.position;
    m_data.position = position;
    UpdateHover(Raycast(position));
    if (m_pressed)
        ProcessDrag();
}

void EventSystem::Press()
{
    m_pressed = true;
    m_data.pressPosition = m_data.position;
    m_data.delta = glm::vec2(0);
    m_data.dragging = false;
    m_data.eligibleForClick = true;
    Object* hit = m_data.hovered.Get();

    Object* selectable = FindHandler<SelectHandler>(hit);
    // A press that finds nothing selectable passes null, which clears the selection.
    if (selectable != m_selected.Get())
        SetSelected(selectable);

    Object* pressed = FindHandler<PointerDownHandler>(hit);
    // An object that handles only clicks must still become the press target, or Release could not
    // match it; the pointer-down call below then finds no handler on it.
    if (!pressed)
        pressed = FindHandler<PointerClickHandler>(hit);
    m_data.pressTarget = pressed;
    m_data.dragTarget = FindHandler<DragHandler>(hit);
    Execute<PointerDownHandler>(pressed, [this](PointerDownHandler& h) { h.OnPointerDown(m_data); });
    // Read back from m_data, since OnPointerDown may have called PassDragBelow and changed the
    // target.
    Execute<InitializePotentialDragHandler>(
        m_data.dragTarget.Get(),
        [this](InitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(m_data); });
}

void EventSystem::PassDragBelow()
{
    // Casts again instead of using m_data.hovered, which still holds what was hit before the
    // caller stepped aside. Once a drag runs the target stays, so that begin and end reach the
    // same object.
    if (m_pressed && !m_data.dragging)
        m_data.dragTarget = FindHandler<DragHandler>(Raycast(m_data.position));
}

void EventSystem::ProcessDrag()
{
    Object* dragTarget = m_data.dragTarget.Get();
    if (!dragTarget)
        return;
    if (!m_data.dragging) {
        // Straight distance from the press, not path length: with a threshold of 10, an offset of
        // (6, 8) is exactly 10 and starts the drag. After that, coming back nearer does not stop
        // it.
        if (glm::length(m_data.position - m_data.pressPosition) < m_dragThreshold)
            return;
        m_data.dragging = true;
        Execute<BeginDragHandler>(dragTarget, [this](BeginDragHandler& h) { h.OnBeginDrag(m_data); });
        Object* pressed = m_data.pressTarget.Get();
        if (pressed != dragTarget) {
            m_data.eligibleForClick = false;
            // Cleared so that Release does not send a second OnPointerUp. When one object is both
            // targets, its press lasts until the release.
            m_data.pressTarget.Reset();
            Execute<PointerUpHandler>(pressed, [this](PointerUpHandler& h) { h.OnPointerUp(m_data); });
        }
    }
    // Fetched again, as the calls above may have destroyed the target.
    Execute<DragHandler>(m_data.dragTarget.Get(), [this](DragHandler& h) { h.OnDrag(m_data); });
}

void EventSystem::Release()
{
    Object* hit = m_data.hovered.Get();
    Object* pressed = m_data.pressTarget.Get();
    Execute<PointerUpHandler>(pressed, [this](PointerUpHandler& h) { h.OnPointerUp(m_data); });
    // Handlers are compared, not hits, so pressing a button's label and releasing on its icon
    // still clicks the button.
    if (pressed && m_data.eligibleForClick && FindHandler<PointerClickHandler>(hit) == pressed)
        Execute<PointerClickHandler>(pressed, [this](PointerClickHandler& h) { h.OnPointerClick(m_data); });
    else if (m_data.dragging)
        Execute<DropHandler>(FindHandler<DropHandler>(hit), [this](DropHandler& h) { h.OnDrop(m_data); });
    if (m_data.dragging)
        Execute<EndDragHandler>(m_data.dragTarget.Get(), [this](EndDragHandler& h) { h.OnEndDrag(m_data); });
    // Comes last, because the handlers above still read the drag state and targets.
    EndPress();
}

void EventSystem::Cancel()
{
    if (!m_pressed)
        return;
    // A cancel gives no click and no drop, but the up and end-drag calls still go out so that
    // handlers can leave their pressed or dragging state.
    m_data.eligibleForClick = false;
    Execute<PointerUpHandler>(m_data.pressTarget.Get(),
                              [this](PointerUpHandler& h) { h.OnPointerUp(m_data); });
    if (m_data.dragging)
        Execute<EndDragHandler>(m_data.dragTarget.Get(), [this](EndDragHandler& h) { h.OnEndDrag(m_data); });
    EndPress();
}

void EventSystem::EndPress()
{
    m_pressed = false;
    m_data.dragging = false;
    m_data.eligibleForClick = false;
    m_data.pressTarget.Reset();
    m_data.dragTarget.Reset();
}

void EventSystem::Scroll(glm::vec2 wheel)
{
    m_data.scrollDelta = wheel;
    Execute<ScrollHandler>(FindHandler<ScrollHandler>(m_data.hovered.Get()),
                           [this](ScrollHandler& h) { h.OnScroll(m_data); });
    m_data.scrollDelta = glm::vec2(0);
}

void EventSystem::UpdateHover(Object* hit)
{
    m_data.hovered = hit;
    if (!m_hoverChain.empty() && m_hoverChain.front() == hit)
        return;
    m_nextChain.clear();
    for (Object* object = hit; object; object = object->Parent())
        m_nextChain.emplace_back(object);
    // Exits run from the innermost object outwards, enters from the outermost inwards. Ancestors
    // in both chains get neither: moving between two cells of a panel leaves the panel hovered.
    for (const Weak<Object>& left : m_hoverChain)
        if (!Contains(m_nextChain, left.Get()))
            Execute<PointerExitHandler>(left.Get(),
                                        [this](PointerExitHandler& h) { h.OnPointerExit(m_data); });
    for (std::size_t i = m_nextChain.size(); i-- > 0;)
        if (!Contains(m_hoverChain, m_nextChain[i].Get()))
            Execute<PointerEnterHandler>(m_nextChain[i].Get(),
                                         [this](PointerEnterHandler& h) { h.OnPointerEnter(m_data); });
    // Swapped only now, as the enter loop needs the old chain; swapping also keeps both buffers'
    // capacity.
    m_hoverChain.swap(m_nextChain);
}

void EventSystem::SetSelected(Object* object)
{
    if (object == m_selected.Get())
        return;
    Object* previous = m_selected.Get();
    // Stored before the handlers run, so that a selection made inside OnDeselect is not
    // overwritten.
    m_selected = object;
    Execute<SelectHandler>(previous, [](SelectHandler& h) { h.OnDeselect(); });
    // The previous object may have selected another while it let go.
    if (m_selected == object)
        Execute<SelectHandler>(object, [](SelectHandler& h) { h.OnSelect(); });
}

bool EventSystem::WantsTextInput() const
{
    const Object* selected = m_selected.Get();
    // Looks at the object alone, not its ancestors, to match where DeliverKeys sends keys.
    return selected && events::HasHandler<KeyHandler>(*selected);
}

void EventSystem::DeliverKeys()
{
    const std::vector<KeyEvent>& keys = m_scene.Input().keys;
    // The selection is read for each key, so if one key moves it, the rest go to the new object.
    for (std::size_t i = 0; i < keys.size(); ++i)
        Execute<KeyHandler>(m_selected.Get(), [&keys, i](KeyHandler& h) { h.OnKey(keys[i]); });
}

} // namespace engine
