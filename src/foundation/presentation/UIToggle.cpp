/*
 * Keeps one on/off state and shows it as a background colour and a handle position. A click
 * reaches OnToggle, which calls Set and then raises OnChange; calling Set directly raises nothing.
 */
#include "foundation/presentation/UIToggle.h"

#include "engine/core/Object.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "foundation/presentation/HapticManager.h"

namespace morsel {

// Part pointers, subscription and listeners are not copied; OnCreate wires the copy to its own
// parts.
UIToggle::UIToggle(const UIToggle& other)
    : Component(other), m_colorOn(other.m_colorOn), m_colorOff(other.m_colorOff), m_isOn(other.m_isOn)
{
}

void UIToggle::OnCreate()
{
    m_rectTransform = &Rect();
    m_handle = &GetObject().Get("Handle").Rect();
    m_backgroundImage = &GetObject().Require<engine::Image>();
    m_click = GetObject().Require<engine::Button>().OnClick.Subscribe([this] { OnToggle(); });
}

void UIToggle::Set(bool on, bool haptics)
{
    m_isOn = on;
    m_backgroundImage->SetColor(on ? m_colorOn : m_colorOff);
    // Half the free width: a track of 100 and a handle of 40 give stops at 30 and -30.
    const float travel = (m_rectTransform->SizeDelta().x - m_handle->SizeDelta().x) / 2;
    engine::Tweens::AnchorPosXTo(*m_handle, on ? travel : -travel, c_slideSeconds);
    if (haptics)
        HapticManager::Instance()->HapticSelection();
}

void UIToggle::OnToggle()
{
    Set(!m_isOn, false);
    OnChange.Raise(m_isOn);
}

} // namespace morsel
