#pragma once

#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/PointerEventData.h"

#include <vector>

namespace engine {

// Turns the frame's pointer and key events into calls on the handler interfaces of
// PointerHandlers.h. One pointer; hits are found among the live graphics of the
// canvases, in drawing order (see GraphicRaycaster).
// A press that moves past the drag threshold becomes a drag of the nearest drag
// handler; if that is not the object pressed, the press is released without a click,
// so a drag that starts on a button in a scroll view scrolls. Made on first use.
class EventSystem final : public SceneSystem
{
public:
    explicit EventSystem(Scene& scene);
    // The current scene's event system.
    static EventSystem& Current();

    void OnFrame(FramePhase phase) override;

    // The topmost object under a screen point that takes pointer hits, or null.
    Object* Raycast(glm::vec2 screenPoint);
    // Whether the pointer was over something that takes hits at its last event.
    bool IsPointerOverAnything() const { return static_cast<bool>(m_data.hovered); }
    glm::vec2 PointerPosition() const { return m_data.position; }
    bool IsPointerDown() const { return m_pressed; }
    bool IsDragging() const { return m_data.dragging; }
    // Called while a press lands (from a pointer-down handler) by something that steps aside
    // at that touch: the press may now drag what lies under it, while its click stays with
    // the object pressed, so a plain tap still reaches nothing below.
    void PassDragBelow();

    // Distance in screen pixels a press must travel before it becomes a drag.
    float DragThreshold() const { return m_dragThreshold; }
    void SetDragThreshold(float pixels) { m_dragThreshold = pixels; }

    // The selected object (a text field being edited) receives the keys. A press on
    // anything that cannot be selected clears the selection.
    Object* Selected() const { return m_selected.Get(); }
    void SetSelected(Object* object);
    // Whether the host should collect typed text for the selected object.
    bool WantsTextInput() const;

private:
    void HandlePointer(const PointerEvent& event);
    void MoveTo(glm::vec2 position);
    void Press();
    void ProcessDrag();
    void Release();
    void Cancel();
    void Scroll(glm::vec2 wheel);
    void UpdateHover(Object* hit);
    void DeliverKeys();
    void EndPress();

    Scene& m_scene;
    GraphicRaycaster m_raycaster;
    PointerEventData m_data;
    std::vector<Weak<Object>> m_hoverChain; // the hovered object, then its ancestors
    std::vector<Weak<Object>> m_nextChain;
    Weak<Object> m_selected;
    float m_dragThreshold = 10;
    bool m_pressed = false;
};

} // namespace engine
