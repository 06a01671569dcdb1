/*
 * Turns pointer events into press, release and click events; Release is the one way out of the
 * pressed state, so a press is never released twice.
 */
#include "engine/ui/Button.h"

#include "engine/ui/GroupRules.h"

namespace engine {

// A copy starts unpressed and with empty events: listeners stay with the original.
Button::Button(const Button& other) : Component(other), m_interactable(other.m_interactable) {}

void Button::SetInteractable(bool interactable)
{
    m_interactable = interactable;
    if (!interactable)
        Release();
}

bool Button::IsInteractable() const
{
    return m_interactable && GroupsAllowInteraction(GetObject());
}

void Button::OnPointerDown(PointerEventData&)
{
    if (!IsInteractable() || m_pressed)
        return;
    m_pressed = true;
    OnPressed.Raise();
}

void Button::OnPointerUp(PointerEventData&)
{
    Release();
}

void Button::OnPointerClick(PointerEventData&)
{
    if (IsInteractable())
        OnClick.Raise();
}

void Button::OnDisable()
{
    Release();
}

void Button::Release()
{
    if (!m_pressed)
        return;
    // Cleared before raising, so a listener that disables the button finds nothing left to
    // release.
    m_pressed = false;
    OnReleased.Raise();
}

} // namespace engine
