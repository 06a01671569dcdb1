#pragma once

#include "engine/core/Event.h"
#include "foundation/content/TutorialPhaseData.h"
#include "foundation/presentation/UIView.h"

#include <map>
#include <optional>

namespace engine {
class RectTransform;
class Typewriter;
} // namespace engine

namespace morsel {

// The "tutorial" overlay: darkens the screen but for a hole over what the current step
// explains, and reveals the step's messages one tap at a time in a popup. The game's time
// stands still while it is shown. It moves on by itself only through steps that say so; the
// others end when it closes, and the game moves on once the player has done what they ask.
// Opened with a TutorialStep, it shows that step once instead, and leaves the cursor where it
// is: the in-level screen explains the bin so when it brings it out for a board where nothing
// fits.
//
// Once it starts closing it lets touches through to the screen below.
//
// Children: "Background/SafeArea/Unmask" (the hole), "SafeArea/Popup" with "Text" (a
// typewriter label), "SafeArea/Placeholders/..." (one rectangle per place a step names), and
// "Button" (a full-screen button).
class TutorialView final : public UIView
{
public:
    TutorialView() = default;
    TutorialView(const TutorialView& other) : UIView(other) {}

    void Initialize() override;
    void Open(std::any parameters) override;
    void OpenComplete() override;
    void Close() override;

    void RefreshView();
    void OnClick();
    // A touch landing on the overlay: on the last message of a step that waits for the player,
    // it closes the overlay at once and may go on into a drag of what lies below, such as a
    // piece of the tray.
    void OnPress();

private:
    engine::RectTransform& Placeholder(TutorialRefPos position) const;
    // The step on show: the one given at opening, else the player's current one.
    const TutorialStep& Step() const;
    // The message on show is the last of a step that ends when the overlay closes.
    bool ShowsLastWaitingMessage() const;

    engine::Typewriter* m_text = nullptr;
    engine::RectTransform* m_mask = nullptr;
    engine::RectTransform* m_popup = nullptr;
    int m_currentMessage = 0;
    bool m_closing = false;
    std::optional<TutorialStep> m_givenStep;
    std::map<TutorialRefPos, engine::RectTransform*> m_placeholderRects;
    engine::Subscription m_click;
    engine::Subscription m_press;
};

} // namespace morsel
