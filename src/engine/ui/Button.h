#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

// A press-and-release target. It is inert while it, or any group around it, is not
// interactable: it still takes the hit, so nothing behind it reacts either.
class Button : public Component,
               public PointerDownHandler,
               public PointerUpHandler,
               public PointerClickHandler
{
public:
    Button() = default;
    Button(const Button& other);

    Event<> OnClick;
    // For press animations: pressed when a press lands, released when it ends,
    // also when it turns into a scroll or is cancelled.
    Event<> OnPressed;
    Event<> OnReleased;

    bool Interactable() const { return m_interactable; }
    void SetInteractable(bool interactable);
    // The own flag and that of every enclosing group.
    bool IsInteractable() const;
    bool IsPressed() const { return m_pressed; }

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnPointerClick(PointerEventData& data) override;
    void OnDisable() override;

private:
    void Release();

    bool m_interactable = true;
    bool m_pressed = false;
};

} // namespace engine
