#pragma once

#include <functional>
#include <string>
#include <utility>

namespace morsel {

// What the "message" popup shows: a text as it stands and, when set, the action of its confirm
// button. Without an action the popup has no confirm button. Passed by value.
struct MessageContent
{
    MessageContent(std::string text, std::function<void()> confirmAction = {})
        : Text(std::move(text)), ConfirmAction(std::move(confirmAction))
    {
    }

    std::string Text;
    std::function<void()> ConfirmAction;
};

} // namespace morsel
