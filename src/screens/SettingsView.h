#pragma once

#include "engine/core/Event.h"
#include "foundation/content/RewardTypeUtils.h"
#include "foundation/presentation/UIView.h"

#include <vector>

namespace engine {
class Label;
class RectTransform;
}

namespace morsel {

class UIToggle;

// The settings: music, sounds, vibrations, reminders and visual effects, a privacy button where
// privacy rules apply, contact and account links, the quit button while a level is played, and
// in development builds the controls that win, lose, erase or unlock.
//
// Children: "Popup/MusicContainer/Toggle", "Popup/SoundContainer/Toggle",
// "Popup/HapticsContainer/Toggle", "Popup/NotificationsContainer/Toggle" and
// "Popup/PostProcessContainer/Toggle" (switches); the buttons "Popup/QuitButton",
// "Popup/PrivacyButton", "Popup/ContactButton", "Popup/LinkAccountButton", "Popup/CloseButton"
// and "Background"; "SafeArea" with "DebugButtons/DebugWinButton", "DebugButtons/DebugLoseButton",
// "DebugButtons/EraseButton", "DebugButtons/UnlockButton", "DebugButtons/GridButton",
// "DebugButtons/CrystalBallButton" and "DebugButtons/ExperienceButton".
class SettingsView : public UIView
{
public:
    SettingsView() = default;
    SettingsView(const SettingsView& other) : UIView(other) {}

    void Initialize() override;
    void Open(std::any parameters) override;
    void Close() override;

    void OnMusicToggle(bool on);
    void OnSoundToggle(bool on);
    void OnHapticsToggle(bool on);
    void OnNotificationsToggle(bool on);
    void OnPostProcessToggle(bool on);
    void OnQuitButton();
    void OnTroubleshootingButton();
    void OnLinkAccountButton();
    void OnPrivacyButton();
    void OnBackgroundClose();
    void OnConsentGiven(bool adConsent, bool analyticsConsent);

    // Development controls.
    void OnDebugWinButton();
    void OnDebugLoseButton();
    void OnEraseButton();
    void OnUnlockButton();
    void OnGrantUpgradeButton(UpgradeType upgrade);
    void OnExperienceButton();

private:
    // The buttons at the foot of the popup close up over those hidden, and the popup shrinks by
    // as much, so that no empty band stands where a button is not offered.
    void StackFootButtons();
    // The contact and account buttons stand side by side: both labels take the size of the one
    // that needs the most shrinking, so the pair reads as one row in every language.
    void MatchFootRowLabels();

    engine::Object* m_debugContainer = nullptr;
    engine::Object* m_quitButton = nullptr;
    engine::Object* m_debugWinButton = nullptr;
    engine::Object* m_debugLoseButton = nullptr;
    engine::Object* m_privacyButton = nullptr;
    UIToggle* m_musicToggle = nullptr;
    UIToggle* m_soundToggle = nullptr;
    UIToggle* m_hapticsToggle = nullptr;
    UIToggle* m_notificationsToggle = nullptr;
    UIToggle* m_postProcessToggle = nullptr;
    std::vector<engine::Subscription> m_toggles;
    engine::Subscription m_consent;
    std::vector<engine::Subscription> m_buttons;
    // From the foot up: the quit button, the privacy button, then the contact and account row.
    std::vector<engine::RectTransform*> m_footRow;
    std::vector<engine::Label*> m_footRowLabels;
    float m_footBase = 0;
    float m_footStep = 0;
    engine::RectTransform* m_popup = nullptr;
    float m_popupHeight = 0;
};

} // namespace morsel
