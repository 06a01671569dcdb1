#pragma once

namespace engine {
class Object;
}

namespace morsel {

// The equipped menu popup with its recap and selection pages.
engine::Object& BuildMenuLayout(engine::Object& canvas);

} // namespace morsel
