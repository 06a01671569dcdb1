/*
 * Pages through a tutorial phase one message at a time while the game stands still. The position
 * is held as a step index, a message index and a copy of the current step; Open resets all three
 * and OnClick advances them. Open also stops time and Close starts it again, so the popup's slides
 * run on unscaled time.
 */
#include "screens/CongratulationsView.h"

#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Typewriter.h"
#include "foundation/content/Localize.h"
#include "progress/PlayerCollection.h"
#include "progress/PlayerTutorial.h"
#include "screens/Feedback.h"

namespace morsel {
namespace {

constexpr float kMoveSeconds = 0.2f;

} // namespace

void CongratulationsView::Initialize()
{
    engine::Object& object = GetObject();
    m_text = &object.Get<engine::Typewriter>("SafeArea/Popup/Text");
    m_popup = &object.Get("SafeArea/Popup").Rect();
    m_click = object.Get<engine::Button>("Button").OnClick.Subscribe([this] { OnClick(); });
}

void CongratulationsView::Open(std::any parameters)
{
    UIView::Open(std::move(parameters));
    // Parks the popup two of its widths to the right, where RefreshView slides it in from and
    // Close sends it back to.
    m_popup->SetAnchoredPosition({2 * m_popup->Size().x, m_popup->AnchoredPosition().y});
    m_currentMessage = 0;
    m_currentStepIndex = 0;
    // A phase without steps gets an empty step, so nothing is played and the first tap closes the
    // view.
    m_currentStep = m_phase.Steps.empty() ? TutorialStep{} : m_phase.Steps.front();
    engine::Time::SetTimeScale(0);
}

void CongratulationsView::OpenComplete()
{
    UIView::OpenComplete();
    RefreshView();
}

void CongratulationsView::RefreshView()
{
    engine::Tweens::AnchorPosXTo(*m_popup, 0, kMoveSeconds).SetEase(engine::Ease::OutBack).SetUnscaled();
    if (m_currentMessage < static_cast<int>(m_currentStep.Messages.size()))
        m_text->Play(Localize({m_currentStep.Messages[m_currentMessage], {}}));
}

void CongratulationsView::OnClick()
{
    if (!IsOpened())
        return;
    // A tap during the reveal only completes the text; it takes another to move on.
    if (m_text->IsRevealing()) {
        m_text->SkipToEnd();
        return;
    }
    ++m_currentMessage;
    if (m_currentMessage < static_cast<int>(m_currentStep.Messages.size())) {
        RefreshView();
        return;
    }
    const int next = m_currentStepIndex + 1;
    // With steps of 2 and 1 messages and the flag set on the first, the step and message go 0/0,
    // 0/1, 1/0, and then the view closes. Without the flag it closes after the first step.
    if (m_currentStep.AutomaticallyGoToNextStep && next < static_cast<int>(m_phase.Steps.size())) {
        m_currentMessage = 0;
        m_currentStepIndex = next;
        m_currentStep = m_phase.Steps[static_cast<std::size_t>(next)];
        RefreshView();
        return;
    }
    Close();
}

void CongratulationsView::Close()
{
    auto& tutorial = feedback::Player<PlayerTutorial>();
    tutorial.SetShownCongratulations(true);
    tutorial.Save();
    feedback::Player<PlayerCollection>().GetProfile(kRewardProfile);
    engine::Tweens::AnchorPosXTo(*m_popup, 2 * m_popup->Size().x, kMoveSeconds)
        .SetEase(engine::Ease::InBack)
        .SetUnscaled();
    UIView::Close();
    engine::Time::SetTimeScale(1);
}

} // namespace morsel
