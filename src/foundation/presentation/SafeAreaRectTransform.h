#pragma once

#include "engine/core/Component.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Screen.h"

#include <glm/glm.hpp>
#include <optional>

namespace morsel {

// Fits its panel to the screen's safe area, by anchors, whenever the safe area, the screen's
// size or its orientation changes.
class SafeAreaRectTransform : public engine::Component
{
public:
    void OnStart() override { Refresh(); }
    void OnUpdate() override { Refresh(); }

private:
    void Refresh();
    void ApplySafeArea(const engine::Rect& area, glm::ivec2 screenSize);

    engine::RectTransform* m_panel = nullptr;
    engine::Rect m_lastSafeArea{0, 0, 0, 0};
    glm::ivec2 m_lastScreenSize{0, 0};
    // None until the first look: the screen may be in either orientation then.
    std::optional<engine::Orientation> m_lastOrientation;
};

} // namespace morsel
