#pragma once

#include "foundation/presentation/UIView.h"

#include <functional>

namespace engine {
class Label;
class Object;
} // namespace engine

namespace morsel {

// The general notice and confirmation popup, "message". Opened with a string (a notice) or a
// MessageContent (a notice with an optional confirm action). Closing it without confirming
// does nothing else.
//
// Children: "Popup/Text", "Popup/BottomButtons/ConfirmButtonContainer".
class MessageView final : public UIView
{
public:
    MessageView() = default;
    MessageView(const MessageView& other) : UIView(other) {}

    void Initialize() override;
    void Open(std::any parameters) override;
    void Close() override;

    // Bound in the scene.
    void OnConfirmButton();
    void OnBackgroundClose();

private:
    engine::Label* m_text = nullptr;
    engine::Object* m_confirmButtonContainer = nullptr;
    std::function<void()> m_confirmAction;
};

} // namespace morsel
