#include "screens/CollectionTabView.h"

#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "screens/Feedback.h"

#include <cmath>

namespace morsel {
namespace {

constexpr float kTiltSeconds = 0.2f;

} // namespace

void CollectionTabView::OnCreate()
{
    m_tabButton = &GetObject().Get<engine::Button>("TabButton");
    m_notification = &GetObject().Get("TabButton/Notification");
    m_selected = false;
    m_click = m_tabButton->OnClick.Subscribe([this] { OnTabButton(); });
}

void CollectionTabView::OnTabButton()
{
    if (m_selected)
        return;
    m_notification->SetActive(false);
    OnTabViewSelected.Raise(this);
    feedback::Selection();
}

void CollectionTabView::SetSelected(bool selected, bool animated)
{
    if (selected == m_selected)
        return;
    m_selected = selected;
    if (animated) {
        // A tilt still on its way ends first, so that a quick switch back mirrors the whole tilt.
        engine::Tweens::Kill(GetObject(), true);
        float angle = std::fmod(Rect().LocalEulerAngles().z, 360.0f);
        if (angle < 0)
            angle += 360;
        engine::Tweens::RotateTo(Rect(), {0, 0, -angle}, kTiltSeconds).SetUnscaled();
    }
    m_tabButton->SetInteractable(!selected);
    if (selected) {
        GetObject().SetAsLastSibling();
        // The tab on show has nothing new to point at; at the first opening it is chosen after
        // the refresh that lit its mark.
        m_notification->SetActive(false);
    }
}

} // namespace morsel
