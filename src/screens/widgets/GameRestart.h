#pragma once

#include "engine/core/Scene.h"

#include <functional>

namespace morsel {

// Builds the game's scene anew once the frame in which it was asked for is over, so that what
// asked (a button of a popup) is not destroyed under its own feet. The scene gives the builder.
class GameRestart final : public engine::SceneSystem
{
public:
    explicit GameRestart(engine::Scene& scene) : m_scene(scene) {}

    void SetBuilder(std::function<void(engine::Scene&)> build) { m_build = std::move(build); }
    // False when no builder was given: nothing will happen. The first step, if any, runs when
    // the frame is over, just before the scene is built anew, so that nothing of the old scene
    // runs after it.
    bool Request(std::function<void()> first = {});

    void OnFrame(engine::FramePhase phase) override;

private:
    engine::Scene& m_scene;
    std::function<void(engine::Scene&)> m_build;
    std::function<void()> m_first;
    bool m_requested = false;
};

} // namespace morsel
