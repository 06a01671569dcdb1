#pragma once

namespace engine {
class Object;
}

namespace morsel {

// The upgrades popup: one row for each larger board and one for the crystal ball.
engine::Object& BuildUpgradesLayout(engine::Object& canvas);
// The hand-over screen: the sky only.
engine::Object& BuildTransitionLayout(engine::Object& canvas);

} // namespace morsel
