#pragma once

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"

#include <functional>

namespace morsel {

// The close button a popup may have beside its background ("Popup/CloseButton"): it closes
// the popup as a tap on the background does. None when the popup has no such button.
inline engine::Subscription WireCloseButton(engine::Object& view, std::function<void()> close)
{
    engine::Object* button = view.Find("Popup/CloseButton");
    return button ? button->Require<engine::Button>().OnClick.Subscribe(std::move(close))
                  : engine::Subscription{};
}

} // namespace morsel
