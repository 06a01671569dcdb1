#pragma once

#include "engine/core/Weak.h"
#include "foundation/presentation/UIView.h"

#include <functional>

namespace engine {
class Image;
class Tween;
} // namespace engine

namespace morsel {

// The first screen: a bar that fills by itself over a minimum time and follows the boot's
// progress. An action passed when it opens runs once that minimum time is over.
//
// Children: "Loader/FillImage", a filled image (optional: without it nothing shows progress).
class LoadingView final : public UIView
{
public:
    LoadingView() = default;
    LoadingView(const LoadingView& other) : UIView(other), m_minLoadingTime(other.m_minLoadingTime) {}

    // Authored on the scene.
    void SetMinLoadingTime(float seconds) { m_minLoadingTime = seconds; }

    void Initialize() override;
    void Open(std::any parameters) override;
    void OnUpdate() override;

    // Moves the bar to a fraction 0..1 over a short tween; the latest call wins.
    void SetLoadingValue(float value);

private:
    float m_minLoadingTime = 1;
    float m_timer = 0;
    engine::Image* m_loadingProgress = nullptr;
    engine::Weak<engine::Tween> m_loadingTween;
    float m_shownFill = 0; // the tween's own copy of the fill
    std::function<void()> m_completeAction;
};

} // namespace morsel
