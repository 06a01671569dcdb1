#pragma once

namespace engine {
class Scene;
}

namespace morsel {

// Builds the game's one scene: the managers, in the order their start steps must
// run, and the interface with every screen. Pass it to engine::Scene::Load.
void BuildGameScene(engine::Scene& scene);

} // namespace morsel
