#pragma once

namespace engine {
class Object;
}

namespace morsel {

// The general message popup: a text and, when the message asks, a confirm button.
engine::Object& BuildMessageLayout(engine::Object& canvas);

} // namespace morsel
