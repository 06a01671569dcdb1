#pragma once

namespace engine {
class Object;
}

namespace morsel {

// The profile popup: the pictures, the chosen one and the player's name.
engine::Object& BuildProfileLayout(engine::Object& canvas);

} // namespace morsel
