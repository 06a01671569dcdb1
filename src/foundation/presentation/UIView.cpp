/*
 * Takes a view through opening and closing. Open activates the object, stores the parameter and
 * starts the Appear routine; Close starts the same routine in the other direction. Appear picks
 * the animator or the alpha fade, and either one ends in OpenComplete or CloseComplete, which
 * raise the events. OnCreate must run first, since it finds the canvas group the rest relies on.
 */
#include "foundation/presentation/UIView.h"

#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/presentation/SoundManager.h"

#include <algorithm>

namespace morsel {
namespace {

constexpr std::string_view kSilence = "none";

void PlayTransitionSound(const std::string& sound)
{
    if (sound == kSilence)
        return;
    // A scene without sound, as a tool or a test may build, keeps its views silent.
    if (SoundManager* sounds = SoundManager::Instance())
        sounds->PlaySound(sound);
}

} // namespace

// Only authored settings are copied. The parameter, opened flag, part pointers and listeners start
// at their defaults.
UIView::UIView(const UIView& other)
    : Component(other), m_viewId(other.m_viewId), m_fadingTime(other.m_fadingTime),
      m_timeBeforeAppearance(other.m_timeBeforeAppearance),
      m_timeAfterDisappearance(other.m_timeAfterDisappearance), m_openingSound(other.m_openingSound),
      m_closingSound(other.m_closingSound)
{
}

void UIView::OnCreate()
{
    Rect().SetAnchoredPosition({0, 0});
    m_group = &GetObject().Require<engine::CanvasGroup>();
    m_animator = GetObject().GetComponent<engine::Animator>();
    // Transitions keep their pace while the game's time stands still.
    if (m_animator)
        m_animator->SetUnscaled(true);
    // Runs once the group is found, so an override may use Group(), and before Enable, whose
    // override may need the children looked up here.
    Initialize();
    Enable(false);
    GetObject().SetActive(false);
}

void UIView::Enable(bool enable)
{
    if (!m_animator)
        m_group->SetAlpha(enable ? 1.0f : 0.0f);
    m_group->SetInteractable(enable);
}

void UIView::Open(std::any parameters)
{
    GetObject().SetActive(true);
    m_parameters = std::move(parameters);
    m_opened = true;
    m_group->SetBlocksRaycasts(true);
    StartRoutine(Appear(true));
    PlayTransitionSound(m_openingSound);
}

void UIView::Close()
{
    StartRoutine(Appear(false));
    PlayTransitionSound(m_closingSound);
}

void UIView::OpenComplete()
{
    m_viewOpened.Raise();
}

void UIView::CloseComplete()
{
    // Cleared before the event, so listeners already see IsOpened as false.
    m_opened = false;
    m_group->SetBlocksRaycasts(false);
    m_viewClosed.Raise();
    // Also ends any transition still running on the view.
    GetObject().SetActive(false);
}

engine::Routine UIView::Appear(bool appear)
{
    // This is a plain function returning a routine, so input goes off during the call itself.
    // Without an animator alpha drops to 0 too, which keeps the view hidden through the delay
    // before a fade in.
    Enable(false);
    return m_animator ? Animate(appear) : Fade(appear);
}

engine::Routine UIView::Fade(bool appear)
{
    if (appear)
        co_await engine::WaitRealSeconds{m_timeBeforeAppearance};
    // The step of the frame that finds the fade done is the one after full alpha.
    float t = 0;
    while (t < 1) {
        // A fading time of 0 finishes in one step and avoids the division. With 0.5 seconds, a
        // frame of 0.1 adds 0.2, so the fade takes about five frames.
        t = m_fadingTime > 0 ? t + engine::Time::UnscaledDeltaTime() / m_fadingTime : 1.0f;
        const float shown = std::clamp(t, 0.0f, 1.0f);
        m_group->SetAlpha(appear ? shown : 1.0f - shown);
        co_await engine::NextFrame{};
    }
    if (appear) {
        Enable(true);
        OpenComplete();
    } else {
        co_await engine::WaitRealSeconds{m_timeAfterDisappearance};
        CloseComplete();
    }
}

engine::Routine UIView::Animate(bool appear)
{
    if (appear) {
        co_await engine::WaitRealSeconds{m_timeBeforeAppearance};
        m_animator->Play("Appear");
        // The length is read only after the frame ends, so that it belongs to the state just
        // played.
        co_await engine::EndOfFrame{};
        co_await engine::WaitRealSeconds{m_animator->CurrentStateLength()};
        Enable(true);
        OpenComplete();
    } else {
        m_animator->Play("Disappear");
        co_await engine::EndOfFrame{};
        co_await engine::WaitRealSeconds{m_animator->CurrentStateLength() + m_timeAfterDisappearance};
        CloseComplete();
    }
}

} // namespace morsel
