/*
 * Plays tutorial steps in a popup that slides in from the side while a mask marks out a
 * placeholder. Open puts both in their starting state and stops the time scale, then OpenComplete
 * calls RefreshView to move them into place and start the text. Touches arrive through OnPress and
 * OnClick, which finish the text, advance the message or step, or close. Step() is asked afresh
 * each time, so a move to the next step shows in the following RefreshView. Close slides
 * everything out and sets the time scale back to 1.
 */
#include "screens/TutorialView.h"

#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Typewriter.h"
#include "foundation/content/Localize.h"
#include "progress/NotificationManager.h"
#include "progress/PlayerTutorial.h"
#include "screens/Feedback.h"

namespace morsel {
namespace {

constexpr float kMoveSeconds = 0.2f;
constexpr std::string_view kPlaceholders = "SafeArea/Placeholders/";

PlayerTutorial& Tutorial()
{
    return feedback::Player<PlayerTutorial>();
}

// Every placeholder a step can name, NONE aside.
constexpr TutorialRefPos kPositions[] = {
    TutorialRefPos::BOTTOM_CONTAINER,
    TutorialRefPos::GRID,
    TutorialRefPos::GOALS,
    TutorialRefPos::CLIENTS,
    TutorialRefPos::BIN,
    TutorialRefPos::CLIENT_RIGHT,
    TutorialRefPos::CLIENT_RIGHT_DROP,
    TutorialRefPos::CLIENT_LEFT,
    TutorialRefPos::CLIENT_LEFT_DROP,
    TutorialRefPos::HOME_MENU,
    TutorialRefPos::HOME_SHOP,
    TutorialRefPos::HOME_START,
    TutorialRefPos::HOME_PROFILE,
    TutorialRefPos::HOME_COLLECTION,
    TutorialRefPos::REWARD_TOP,
    TutorialRefPos::TOP,
    TutorialRefPos::MIDDLE,
    TutorialRefPos::BOTTOM,
};

} // namespace

void TutorialView::Initialize()
{
    engine::Object& object = GetObject();
    m_text = &object.Get<engine::Typewriter>("SafeArea/Popup/Text");
    m_mask = &object.Get("Background/SafeArea/Unmask").Rect();
    m_popup = &object.Get("SafeArea/Popup").Rect();
    for (TutorialRefPos position : kPositions)
        m_placeholderRects[position] =
            &object.Get(std::string(kPlaceholders) + std::string(TutorialRefPosUtils::GetPath(position)))
                 .Rect();
    auto& button = object.Get<engine::Button>("Button");
    m_click = button.OnClick.Subscribe([this] { OnClick(); });
    m_press = button.OnPressed.Subscribe([this] { OnPress(); });
}

// A position with no rectangle of its own, NONE among them, falls back to the middle one.
// Initialize must have run first, since at() throws when the middle is missing too.
engine::RectTransform& TutorialView::Placeholder(TutorialRefPos position) const
{
    const auto found = m_placeholderRects.find(position);
    return found != m_placeholderRects.end() ? *found->second
                                             : *m_placeholderRects.at(TutorialRefPos::MIDDLE);
}

// The result depends on m_givenStep and on the tutorial's cursor, so call this again after Open or
// NextStep and don't hold on to an earlier reference.
const TutorialStep& TutorialView::Step() const
{
    return m_givenStep ? *m_givenStep : Tutorial().CurrentStep();
}

void TutorialView::Open(std::any parameters)
{
    UIView::Open(std::move(parameters));
    const auto* given = std::any_cast<TutorialStep>(&Parameters());
    // Assigned on every opening, so that a step given last time doesn't linger into an opening
    // without one.
    m_givenStep = given ? std::optional<TutorialStep>(*given) : std::nullopt;
    m_closing = false;
    // With neither a given step nor a tutorial to run there is nothing for Step() to show, so the
    // overlay closes before it stops time.
    if (!m_givenStep && !Tutorial().HasTutorial()) {
        Close();
        return;
    }
    const TutorialStep& step = Step();
    const engine::RectTransform& spot = Placeholder(step.MessagePos);
    // The popup takes the spot's anchors, pivot and vertical position at once but waits two of its
    // own widths to the side: one 600 wide starts at x = 1200. RefreshView then has only the
    // sideways slide left to make.
    m_popup->SetAnchorMax(spot.AnchorMax());
    m_popup->SetAnchorMin(spot.AnchorMin());
    m_popup->SetPivot(spot.Pivot());
    m_popup->SetAnchoredPosition({2 * m_popup->Size().x, spot.AnchoredPosition().y});
    // The mask starts at scale 0 and is placed on its target right away, so it grows there and
    // doesn't travel from where an earlier step left it.
    m_mask->SetLocalScale(glm::vec3(0));
    if (step.MaskPos != TutorialRefPos::NONE) {
        const engine::RectTransform& target = Placeholder(step.MaskPos);
        m_mask->SetAnchorMax(target.AnchorMax());
        m_mask->SetAnchorMin(target.AnchorMin());
        m_mask->SetSizeDelta(target.SizeDelta());
        m_mask->SetPivot(target.Pivot());
        m_mask->SetAnchoredPosition(target.AnchoredPosition());
    }
    m_currentMessage = 0;
    engine::Time::SetTimeScale(0);
}

void TutorialView::OpenComplete()
{
    UIView::OpenComplete();
    RefreshView();
}

void TutorialView::RefreshView()
{
    const TutorialStep& step = Step();
    // The spot keeps to an edge of the screen as the popup then does.
    const engine::RectTransform& spot = Placeholder(step.MessagePos);
    // Each tween here must be unscaled: Open has set the time scale to 0, and a tween running on
    // scaled time would not advance.
    engine::Tweens::AnchorPosTo(*m_popup, spot.AnchoredPosition(), kMoveSeconds)
        .SetEase(engine::Ease::OutBack)
        .SetUnscaled();
    engine::Tweens::AnchorMaxTo(*m_popup, spot.AnchorMax(), kMoveSeconds).SetUnscaled();
    engine::Tweens::AnchorMinTo(*m_popup, spot.AnchorMin(), kMoveSeconds).SetUnscaled();
    engine::Tweens::PivotTo(*m_popup, spot.Pivot(), kMoveSeconds).SetUnscaled();
    if (step.MaskPos != TutorialRefPos::NONE) {
        const engine::RectTransform& target = Placeholder(step.MaskPos);
        engine::Tweens::AnchorPosTo(*m_mask, target.AnchoredPosition(), kMoveSeconds).SetUnscaled();
        engine::Tweens::AnchorMaxTo(*m_mask, target.AnchorMax(), kMoveSeconds).SetUnscaled();
        engine::Tweens::AnchorMinTo(*m_mask, target.AnchorMin(), kMoveSeconds).SetUnscaled();
        engine::Tweens::SizeDeltaTo(*m_mask, target.SizeDelta(), kMoveSeconds).SetUnscaled();
        engine::Tweens::PivotTo(*m_mask, target.Pivot(), kMoveSeconds).SetUnscaled();
        engine::Tweens::ScaleTo(*m_mask, 1.0f, kMoveSeconds).SetUnscaled();
    } else {
        // With no target the mask shrinks away where it stands.
        engine::Tweens::ScaleTo(*m_mask, 0.0f, kMoveSeconds).SetUnscaled();
    }
    // A step without messages leaves the label's text as it was.
    if (m_currentMessage < static_cast<int>(step.Messages.size()))
        m_text->Play(Localize({step.Messages[m_currentMessage], {}}));
}

bool TutorialView::ShowsLastWaitingMessage() const
{
    const TutorialStep& step = Step();
    // A given step counts as waiting whatever its own flag says. With 3 messages the index test
    // holds at 2, and it also holds for a step with none. While text is still being revealed the
    // answer is false, so the touch is left to OnClick, which completes the text.
    const bool waits = m_givenStep || !step.AutomaticallyGoToNextStep;
    return waits && m_currentMessage + 1 >= static_cast<int>(step.Messages.size()) && !m_text->IsRevealing();
}

void TutorialView::OnPress()
{
    if (!IsOpened() || m_closing || !ShowsLastWaitingMessage())
        return;
    // Close has to come first: it stops the overlay from blocking raycasts, so the drag can find
    // what lies below. It also sets m_closing, which makes OnClick ignore a click that follows
    // from the same press.
    Close();
    engine::EventSystem::Current().PassDragBelow();
}

void TutorialView::OnClick()
{
    if (!IsOpened() || m_closing)
        return;
    // A tap during the reveal only completes the text; the message index waits for the next tap.
    if (m_text->IsRevealing()) {
        m_text->SkipToEnd();
        return;
    }
    const TutorialStep& step = Step();
    // With 3 messages the index runs 0, 1, 2, and the tap that makes it 3 ends the step.
    ++m_currentMessage;
    if (m_currentMessage < static_cast<int>(step.Messages.size())) {
        RefreshView();
        return;
    }
    // The index goes back to 0 before RefreshView, which reads it against the new step. If the
    // step waits for the player, or NextStep returns false, control falls through to Close.
    if (!m_givenStep && step.AutomaticallyGoToNextStep) {
        m_currentMessage = 0;
        if (Tutorial().NextStep()) {
            RefreshView();
            return;
        }
    }
    Close();
}

void TutorialView::Close()
{
    // Set before anything else, so that touches during the closing animation are ignored by
    // OnPress and OnClick.
    m_closing = true;
    engine::Tweens::AnchorPosXTo(*m_popup, 2 * m_popup->Size().x, kMoveSeconds)
        .SetEase(engine::Ease::InBack)
        .SetUnscaled();
    engine::Tweens::ScaleTo(*m_mask, 0.0f, kMoveSeconds).SetUnscaled();
    UIView::Close();
    // The player's next touch is for the game, even while the overlay fades out.
    Group().SetBlocksRaycasts(false);
    // Time runs again at once, without waiting for the slide out. The scale becomes 1 whatever it
    // was before Open.
    engine::Time::SetTimeScale(1);
    if (Tutorial().CurrentPhase() > 1)
        if (NotificationManager* reminders = NotificationManager::Instance())
            reminders->Setup();
}

} // namespace morsel
