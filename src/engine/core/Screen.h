#pragma once

#include "engine/core/RectTransform.h"

namespace engine {

enum class Orientation
{
    Portrait,
    Landscape,
};

// What the host tells the scene about the screen it draws to.
struct ScreenInfo
{
    int width = 1080; // drawable pixels
    int height = 1920;
    float dpiScale = 1;
    Rect safeArea{0, 0, 1080, 1920}; // in pixels, y up
    Orientation orientation = Orientation::Portrait;
};

} // namespace engine
