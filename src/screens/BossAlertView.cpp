/*
 * Plays the boss alert as one coroutine that fades in, pulses and fades out. The routine and the
 * tween it waits on are kept in members, so Hide can end both at any moment, and Appear begins
 * with Hide so that two alerts never overlap. The object is inactive except while an alert runs.
 */
#include "screens/BossAlertView.h"

#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/presentation/SoundManager.h"

namespace morsel {
namespace {

constexpr float kHalfAlpha = 0.5f;
constexpr float kEdgeSeconds = 0.2f;  // fading in at the start and out at the end
constexpr float kPulseSeconds = 0.5f; // each way of one pulse

} // namespace

void BossAlertView::OnCreate()
{
    m_canvasGroup = &GetObject().Require<engine::CanvasGroup>();
    GetObject().SetActive(false);
}

engine::RoutineHandle BossAlertView::Appear()
{
    Hide();
    GetObject().SetActive(true);
    m_routine = StartRoutine(AlertCoroutine());
    m_onAppear.Raise();
    return m_routine;
}

void BossAlertView::Hide()
{
    StopRoutine(m_routine);
    // The fade is killed apart from the routine; left running, it would go on changing the alpha
    // reset below.
    if (engine::Tween* tween = m_tween.Get())
        tween->Kill();
    m_canvasGroup->SetAlpha(0);
    GetObject().SetActive(false);
}

engine::Routine BossAlertView::AlertCoroutine()
{
    SoundManager* sounds = SoundManager::Instance();
    m_canvasGroup->SetAlpha(0);
    m_tween = &m_canvasGroup->FadeTo(kHalfAlpha, kEdgeSeconds);
    if (sounds)
        sounds->StopMusic();
    co_await m_tween;
    // Three alerts last 0.2 + 3 * (0.5 + 0.5) + 0.2 = 3.4 seconds.
    for (int i = 0; i < m_alertCount; ++i) {
        if (sounds)
            sounds->PlaySound("sfx_boss");
        m_tween = &m_canvasGroup->FadeTo(1, kPulseSeconds);
        co_await m_tween;
        m_tween = &m_canvasGroup->FadeTo(kHalfAlpha, kPulseSeconds);
        co_await m_tween;
    }
    m_tween = &m_canvasGroup->FadeTo(0, kEdgeSeconds);
    co_await m_tween;
    if (sounds)
        sounds->PlayMusic("bgm_boss");
    GetObject().SetActive(false);
}

} // namespace morsel
