#pragma once

#include "engine/core/Scene.h"

#include <string_view>
#include <vector>

namespace engine {

class RayTarget;

// The scene's live ray targets, and the query that finds one under a screen point.
class RayTargets final : public SceneSystem
{
public:
    explicit RayTargets(Scene&) {}
    static RayTargets& Current();

    // The target on `layer` under the point that is drawn on top, or null.
    RayTarget* Topmost(std::string_view layer, glm::vec2 screenPoint) const;

private:
    friend class RayTarget;
    void Add(RayTarget& target);
    void Remove(RayTarget& target);

    std::vector<Weak<RayTarget>> m_targets;
};

} // namespace engine
