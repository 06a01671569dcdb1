#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"

namespace engine {
class CanvasGroup;
class Tween;
} // namespace engine

namespace morsel {

// The overlay that announces the boss: it pulses a few times with the boss sound, silencing the
// level's music, and hands over to the boss music. The turn waits for it before the boss sits.
//
// Needs a CanvasGroup on its own object; hides itself when created.
class BossAlertView final : public engine::Component
{
public:
    BossAlertView() = default;
    BossAlertView(const BossAlertView& other) : Component(other), m_alertCount(other.m_alertCount) {}

    // Authored on the scene.
    int AlertCount() const { return m_alertCount; }
    void SetAlertCount(int count) { m_alertCount = count; }

    void OnCreate() override;

    // Shows the overlay and returns its running routine, which ends once it is hidden again.
    engine::RoutineHandle Appear();
    // Raised as the overlay starts to show.
    engine::Event<>& OnAppear() { return m_onAppear; }
    // Ends a running alert at once and hides the overlay.
    void Hide();

private:
    engine::Routine AlertCoroutine();

    int m_alertCount = 3;
    engine::CanvasGroup* m_canvasGroup = nullptr;
    engine::Weak<engine::Tween> m_tween;
    engine::RoutineHandle m_routine;
    engine::Event<> m_onAppear;
};

} // namespace morsel
