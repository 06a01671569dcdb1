#pragma once

namespace engine {
class Object;
}

namespace morsel {

// The reward reveal, over every other screen.
engine::Object& BuildRewardLayout(engine::Object& canvas);

} // namespace morsel
