#pragma once

#include "engine/core/Scene.h"

#include <glm/glm.hpp>

namespace engine {

// What the game chooses about the whole frame: the finishing pass and the colour
// behind everything. The host hands it to the renderer at each frame.
class RenderSettings : public SceneSystem
{
public:
    explicit RenderSettings(Scene& /*scene*/) {}

    bool PostProcessing() const { return m_postProcessing; }
    void SetPostProcessing(bool enabled) { m_postProcessing = enabled; }
    glm::vec4 ClearColor() const { return m_clearColor; }
    void SetClearColor(glm::vec4 color) { m_clearColor = color; }

private:
    bool m_postProcessing = true;
    glm::vec4 m_clearColor{0, 0, 0, 1};
};

} // namespace engine
