#pragma once

namespace engine {
class Canvas;
class Scene;
} // namespace engine

namespace morsel {

// Each manager on an object of its own, in the order of their start steps: the store's
// version check before anything reads the store, the sound manager before the first view
// opens, and the loading manager, whose start runs the boot, after every manager it uses.
// The player's state sits with its hub on one object.
void BuildManagers(engine::Scene& scene, engine::Canvas& canvas);

// Builds the game's one scene: the managers, in the order their start steps must
// run, and the interface with every screen. Pass it to engine::Scene::Load.
void BuildGameScene(engine::Scene& scene);

} // namespace morsel
