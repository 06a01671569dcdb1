#pragma once

#include "engine/core/Event.h"

#include <functional>
#include <string_view>

namespace engine {
class Object;
}

namespace morsel {

// Calls an action on each tap of the button found at a path under an object (the object
// itself for an empty path); a missing button is a scene error. Keep the subscription.
[[nodiscard]] engine::Subscription BindButton(engine::Object& root, std::string_view path,
                                              std::function<void()> action);

} // namespace morsel
