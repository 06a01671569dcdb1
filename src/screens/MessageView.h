#pragma once

#include "engine/core/Event.h"
#include "foundation/presentation/UIView.h"

#include <functional>

namespace engine {
class Label;
class Object;
class RectTransform;
} // namespace engine

namespace morsel {

// The general notice and confirmation popup, "message". Opened with a string (a notice) or a
// MessageContent (a notice with an optional confirm action). Closing it without confirming
// does nothing else.
//
// Children: "Popup/Text", "Popup/BottomButtons/ConfirmButtonContainer" holding the button
// "ConfirmButton", the buttons "Background" and "Popup/Close" that close it.
class MessageView final : public UIView
{
public:
    MessageView() = default;
    MessageView(const MessageView& other) : UIView(other) {}

    void Initialize() override;
    void Open(std::any parameters) override;

    // Bound in the scene.
    void OnConfirmButton();
    void OnBackgroundClose();

private:
    void FitToConfirm(bool confirm);

    engine::Label* m_text = nullptr;
    engine::RectTransform* m_popup = nullptr;
    engine::RectTransform* m_textPlace = nullptr;
    float m_heightWithConfirm = 0;
    float m_textFootWithConfirm = 0;
    engine::Object* m_confirmButtonContainer = nullptr;
    std::function<void()> m_confirmAction;
    engine::Subscription m_confirmClick;
    engine::Subscription m_backgroundClick;
    engine::Subscription m_closeClick;
};

} // namespace morsel
