#include "screens/MessageView.h"

#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "foundation/presentation/HapticManager.h"
#include "screens/MessageContent.h"

#include <string>

namespace morsel {

void MessageView::Initialize()
{
    m_text = &GetObject().Get<engine::Label>("Popup/Text");
    m_popup = &GetObject().Get("Popup").Rect();
    m_textPlace = &m_text->GetObject().Rect();
    m_heightWithConfirm = m_popup->SizeDelta().y;
    m_textFootWithConfirm = m_textPlace->OffsetMin().y;
    m_confirmButtonContainer = &GetObject().Get("Popup/BottomButtons/ConfirmButtonContainer");
    m_confirmClick = m_confirmButtonContainer->Get<engine::Button>("ConfirmButton").OnClick.Subscribe([this] {
        OnConfirmButton();
    });
    m_backgroundClick =
        GetObject().Get<engine::Button>("Background").OnClick.Subscribe([this] { OnBackgroundClose(); });
    m_closeClick =
        GetObject().Get<engine::Button>("Popup/Close").OnClick.Subscribe([this] { OnBackgroundClose(); });
}

void MessageView::Open(std::any parameters)
{
    UIView::Open(std::move(parameters));
    if (const auto* text = std::any_cast<std::string>(&Parameters())) {
        m_text->SetText(*text);
        m_confirmAction = nullptr;
    } else if (const auto* content = std::any_cast<MessageContent>(&Parameters())) {
        m_text->SetText(content->Text);
        m_confirmAction = content->ConfirmAction;
    }
    FitToConfirm(static_cast<bool>(m_confirmAction));
}

// Without its confirm button the popup closes up under the text, which keeps as much room
// below it as above.
void MessageView::FitToConfirm(bool confirm)
{
    m_confirmButtonContainer->SetActive(confirm);
    const float footWithout = -m_textPlace->OffsetMax().y;
    const float saved = confirm ? 0 : m_textFootWithConfirm - footWithout;
    m_popup->SetSizeDelta({m_popup->SizeDelta().x, m_heightWithConfirm - saved});
    m_textPlace->SetOffsetMin({m_textPlace->OffsetMin().x, m_textFootWithConfirm - saved});
}

// The action may open another popup or close this one's opener: it runs on a copy, and the
// popup closes after it.
void MessageView::OnConfirmButton()
{
    if (std::function<void()> action = m_confirmAction)
        action();
    Close();
}

void MessageView::OnBackgroundClose()
{
    Close();
    if (HapticManager* haptics = HapticManager::Instance())
        haptics->HapticSelection();
}

} // namespace morsel
