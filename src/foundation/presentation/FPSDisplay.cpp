/*
 * Averages the frame time on each update and draws it as text whenever the canvas system raises
 * its overlay event. The subscription lasts from enable to disable, so a disabled display draws
 * nothing.
 */
#include "foundation/presentation/FPSDisplay.h"

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/text/FontLibrary.h"
#include "engine/ui/CanvasSystem.h"

#include <fmt/format.h>

namespace morsel {

void FPSDisplay::OnEnable()
{
    m_overlay = engine::Scene::Current()->System<engine::CanvasSystem>().OnOverlay.Subscribe(
        [this](engine::DrawContext& context) { Draw(context); });
}

void FPSDisplay::OnDisable()
{
    m_overlay.Reset();
}

void FPSDisplay::OnUpdate()
{
    // Each frame closes a tenth of the gap to the newest time. From 0 with steady 0.02 second
    // frames it reads 0.002, then 0.0038, so the first readings show too high a rate.
    m_deltaTime += (engine::Time::UnscaledDeltaTime() - m_deltaTime) * 0.1f;
}

std::string FPSDisplay::Text() const
{
    // Before the first update the average is still 0; the rate then reads 0 instead of dividing by
    // zero.
    const float rate = m_deltaTime > 0 ? 1 / m_deltaTime : 0;
    return fmt::format("{:.1f} ms ({:.0f} fps)", m_deltaTime * 1000, rate);
}

void FPSDisplay::Draw(engine::DrawContext& context)
{
    engine::Scene& scene = *engine::Scene::Current();
    const auto font = scene.System<engine::FontLibrary>().Default();
    if (!font)
        return;
    const int width = scene.Screen().width;
    const int height = scene.Screen().height;
    // Integer arithmetic: a height of 1080 gives 2160 / 75 = 28.
    const int fontSize = 2 * height / 75;
    engine::TextStyle style;
    style.fontSize = static_cast<float>(fontSize);
    style.horizontal = engine::HorizontalAlignment::Left;
    style.vertical = engine::VerticalAlignment::Top;
    style.wrap = false;
    // A band across the top of the screen (y is up).
    const engine::Rect band{0, static_cast<float>(height - fontSize), static_cast<float>(width),
                            static_cast<float>(fontSize)};
    m_painter.Draw(context, *font, Text(), band, style, m_color);
}

} // namespace morsel
