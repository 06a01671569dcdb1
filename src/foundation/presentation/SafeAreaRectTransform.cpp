/*
 * Checks the screen every frame and rewrites the panel's anchors only when something differs from
 * the values remembered last time.
 */
#include "foundation/presentation/SafeAreaRectTransform.h"

#include "engine/core/Scene.h"

namespace morsel {

void SafeAreaRectTransform::Refresh()
{
    if (!m_panel)
        m_panel = &Rect();
    const engine::ScreenInfo& screen = engine::Scene::Current()->Screen();
    const glm::ivec2 size{screen.width, screen.height};
    if (screen.safeArea == m_lastSafeArea && size == m_lastScreenSize &&
        m_lastOrientation == screen.orientation)
        return;
    m_lastScreenSize = size;
    m_lastOrientation = screen.orientation;
    ApplySafeArea(screen.safeArea, size);
}

void SafeAreaRectTransform::ApplySafeArea(const engine::Rect& area, glm::ivec2 screenSize)
{
    // Remembered before the checks below, so an area that is turned down is not tried again until
    // the screen changes.
    m_lastSafeArea = area;
    if (screenSize.x <= 0 || screenSize.y <= 0)
        return;
    const glm::vec2 size(screenSize);
    // Anchors are fractions of the screen: on 1000 by 2000, an area from (0, 100) to (1000, 1900)
    // gives (0, 0.05) and (1, 0.95).
    const glm::vec2 anchorMin = area.Min() / size;
    const glm::vec2 anchorMax = area.Max() / size;
    if (anchorMin.x >= 0 && anchorMin.y >= 0 && anchorMax.x >= 0 && anchorMax.y >= 0)
        m_panel->SetAnchors(anchorMin, anchorMax);
}

} // namespace morsel
