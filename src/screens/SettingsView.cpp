/*
 * Shows the stored preferences as switches and gathers the links, the way out of a level and the
 * development tools. Initialize finds the children, measures the foot of the popup as it was laid
 * out and binds the buttons for good. Open decides what is visible, restacks the foot and loads
 * the switches, then subscribes to their changes and to the consent answer; Close drops those
 * subscriptions. The switch handlers write to SaveManager, and most then ask the manager concerned
 * to follow the stored value.
 */
#include "screens/SettingsView.h"

#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/DeviceServices.h"
#include "engine/platform/Links.h"
#include "engine/platform/PublisherSdk.h"
#include "engine/ui/Label.h"
#include "foundation/content/Constants.h"
#include "foundation/content/IngredientData.h"
#include "foundation/content/LevelData.h"
#include "foundation/content/Localize.h"
#include "foundation/content/WorldData.h"
#include "foundation/presentation/HapticManager.h"
#include "foundation/presentation/SoundManager.h"
#include "foundation/presentation/UIManager.h"
#include "foundation/presentation/UIToggle.h"
#include "foundation/presentation/VFXManager.h"
#include "play/IngredientManager.h"
#include "play/LevelManager.h"
#include "progress/PlayerCollection.h"
#include "progress/PlayerData.h"
#include "progress/PlayerInfo.h"
#include "progress/RewardManager.h"
#include "progress/SaveManager.h"
#include "screens/MessageContent.h"
#include "screens/widgets/ButtonBinding.h"
#include "screens/widgets/GameRestart.h"

#include <algorithm>
#include <string>

namespace morsel {
namespace {

// The experience that one press of the debug button gives to each ingredient owned.
constexpr int kDevelopmentExperience = 100;

// Can be null, so callers test it before use.
engine::DeviceServices* Services()
{
    return engine::DeviceServices::Current();
}

void Selection()
{
    if (HapticManager* haptics = HapticManager::Instance())
        haptics->HapticSelection();
}

} // namespace

void SettingsView::Initialize()
{
    engine::Object& root = GetObject();
    m_debugContainer = &root.Get("SafeArea");
    m_quitButton = &root.Get("Popup/QuitButton");
    m_debugWinButton = &root.Get("SafeArea/DebugButtons/DebugWinButton");
    m_debugLoseButton = &root.Get("SafeArea/DebugButtons/DebugLoseButton");
    m_privacyButton = &root.Get("Popup/PrivacyButton");
    m_musicToggle = &root.Get<UIToggle>("Popup/MusicContainer/Toggle");
    m_soundToggle = &root.Get<UIToggle>("Popup/SoundContainer/Toggle");
    m_hapticsToggle = &root.Get<UIToggle>("Popup/HapticsContainer/Toggle");
    m_notificationsToggle = &root.Get<UIToggle>("Popup/NotificationsContainer/Toggle");
    m_postProcessToggle = &root.Get<UIToggle>("Popup/PostProcessContainer/Toggle");
    m_footRow = {&root.Get("Popup/ContactButton").Rect(), &root.Get("Popup/LinkAccountButton").Rect()};
    m_footRowLabels = {&root.Get<engine::Label>("Popup/ContactButton/Text"),
                       &root.Get<engine::Label>("Popup/LinkAccountButton/Text")};
    // Measured here, before StackFootButtons first moves anything. With the quit button at y 60
    // and the privacy button at 180, the base is 60 and the step 120.
    m_footBase = m_quitButton->Rect().AnchoredPosition().y;
    m_footStep = m_privacyButton->Rect().AnchoredPosition().y - m_footBase;
    m_popup = &root.Get("Popup").Rect();
    // The height with both optional buttons in place; StackFootButtons subtracts from it.
    m_popupHeight = m_popup->SizeDelta().y;
    // Bound once, as in the scene; the four stored switches follow the popup's openings.
    m_buttons.push_back(
        m_postProcessToggle->OnChange.Subscribe([this](bool on) { OnPostProcessToggle(on); }));
    m_buttons.push_back(BindButton(root, "Popup/QuitButton", [this] { OnQuitButton(); }));
    m_buttons.push_back(BindButton(root, "Popup/PrivacyButton", [this] { OnPrivacyButton(); }));
    m_buttons.push_back(BindButton(root, "Popup/ContactButton", [this] { OnTroubleshootingButton(); }));
    m_buttons.push_back(BindButton(root, "Popup/LinkAccountButton", [this] { OnLinkAccountButton(); }));
    m_buttons.push_back(BindButton(root, "Popup/CloseButton", [this] { OnBackgroundClose(); }));
    m_buttons.push_back(BindButton(root, "Background", [this] { OnBackgroundClose(); }));
    m_buttons.push_back(
        BindButton(root, "SafeArea/DebugButtons/DebugWinButton", [this] { OnDebugWinButton(); }));
    m_buttons.push_back(
        BindButton(root, "SafeArea/DebugButtons/DebugLoseButton", [this] { OnDebugLoseButton(); }));
    m_buttons.push_back(BindButton(root, "SafeArea/DebugButtons/EraseButton", [this] { OnEraseButton(); }));
    m_buttons.push_back(BindButton(root, "SafeArea/DebugButtons/UnlockButton", [this] { OnUnlockButton(); }));
    // Both grid upgrades share this button; OnGrantUpgradeButton decides which one is due.
    m_buttons.push_back(BindButton(root, "SafeArea/DebugButtons/GridButton",
                                   [this] { OnGrantUpgradeButton(UpgradeType::GRID1); }));
    m_buttons.push_back(BindButton(root, "SafeArea/DebugButtons/CrystalBallButton",
                                   [this] { OnGrantUpgradeButton(UpgradeType::CRYSTAL_BALL); }));
    m_buttons.push_back(
        BindButton(root, "SafeArea/DebugButtons/ExperienceButton", [this] { OnExperienceButton(); }));
}

void SettingsView::Open(std::any parameters)
{
    UIView::Open(std::move(parameters));
    engine::DeviceServices* services = Services();
    // Without device services the build counts as a release one and the debug tools stay hidden.
    m_debugContainer->SetActive(services && services->GetDeviceInfo().IsDevelopmentBuild());
    const UIView* current = UIManager::Instance()->CurrentView();
    // Quitting, winning and losing make sense only over a running level, so their buttons depend
    // on the view beneath. With no current view they are hidden.
    const bool inLevel = current && current->Id() == "game";
    m_quitButton->SetActive(inLevel);
    m_debugWinButton->SetActive(inLevel);
    m_debugLoseButton->SetActive(inLevel);
    m_privacyButton->SetActive(services && services->GetPublisherSdk().PrivacyRegulationApplies());
    // Runs after the SetActive calls above, because it reads which of the buttons are active.
    StackFootButtons();
    MatchFootRowLabels();

    // Close has emptied m_toggles, so on a normal opening the four switches handled by it receive
    // their stored values while nothing listens, and loading them cannot save them again.
    m_musicToggle->Set(SaveManager::GetMusicEnabled(), false);
    m_soundToggle->Set(SaveManager::GetSoundEnabled(), false);
    m_hapticsToggle->Set(SaveManager::GetHapticsEnabled(), false);
    m_notificationsToggle->Set(SaveManager::GetNotificationsEnabled(), false);
    m_postProcessToggle->Set(SaveManager::GetPostProcessEnabled(), false);
    // Clearing first keeps a second Open without a Close from leaving each switch with two
    // handlers.
    m_toggles.clear();
    m_toggles.push_back(m_musicToggle->OnChange.Subscribe([this](bool on) { OnMusicToggle(on); }));
    m_toggles.push_back(m_soundToggle->OnChange.Subscribe([this](bool on) { OnSoundToggle(on); }));
    m_toggles.push_back(m_hapticsToggle->OnChange.Subscribe([this](bool on) { OnHapticsToggle(on); }));
    m_toggles.push_back(
        m_notificationsToggle->OnChange.Subscribe([this](bool on) { OnNotificationsToggle(on); }));
    // Held while the popup is open, so an answer given on the privacy screen reaches the analytics
    // setting.
    if (services)
        m_consent = services->GetPublisherSdk().OnConsent(
            [this](engine::Consent consent) { OnConsentGiven(consent.ads, consent.analytics); });
}

// Closes the gaps that hidden buttons leave. From a base of 60 and a step of 120, a hidden quit
// button puts the privacy button at 60 and the contact row at 180, and the popup becomes 120
// shorter; with both hidden the row is at 60 and the popup 240 shorter. Positions and height start
// from the measured values each time, so repeated openings do not add up.
void SettingsView::StackFootButtons()
{
    float y = m_footBase;
    float hidden = 0;
    for (engine::Object* button : {m_quitButton, m_privacyButton}) {
        if (!button->ActiveSelf()) {
            // A hidden button takes no slot: y stays where it is and only the height to remove
            // grows.
            hidden += m_footStep;
            continue;
        }
        button->Rect().SetAnchoredPosition({button->Rect().AnchoredPosition().x, y});
        y += m_footStep;
    }
    // The contact and link buttons stand side by side, so both get the same y, the first free
    // slot.
    for (engine::RectTransform* button : m_footRow)
        button->SetAnchoredPosition({button->AnchoredPosition().x, y});
    m_popup->SetSizeDelta({m_popup->SizeDelta().x, m_popupHeight - hidden});
}

// Gives the two labels one font size. The first pass lets each fit its own button, and the second
// makes the smaller result the upper limit for both: fitted sizes of 40 and 32 end with a limit of
// 32.
void SettingsView::MatchFootRowLabels()
{
    float shared = 0;
    for (engine::Label* label : m_footRowLabels) {
        label->SetAutoSize(true, label->Style().minSize, label->FontSize());
        const float fitted = label->ShownFontSize();
        // Zero marks that no label has been measured yet; without that test the minimum would stay
        // at zero.
        shared = shared == 0 ? fitted : std::min(shared, fitted);
    }
    for (engine::Label* label : m_footRowLabels)
        label->SetAutoSize(true, label->Style().minSize, shared);
}

// Only the subscriptions made by Open are dropped. Those in m_buttons were made once in Initialize
// and must survive, or the next opening would have dead buttons.
void SettingsView::Close()
{
    UIView::Close();
    m_toggles.clear();
    m_consent.Reset();
}

void SettingsView::OnMusicToggle(bool on)
{
    // Stored first: SyncMusic gets no value, so the setting has to be in place when it runs. The
    // sound, haptics and post-process handlers keep the same order.
    SaveManager::SetMusicEnabled(on);
    SoundManager::Instance()->SyncMusic();
}

void SettingsView::OnSoundToggle(bool on)
{
    SaveManager::SetSoundEnabled(on);
    SoundManager::Instance()->SyncSound();
}

void SettingsView::OnHapticsToggle(bool on)
{
    SaveManager::SetHapticsEnabled(on);
    HapticManager::Instance()->SyncHaptics();
    // Switching haptics on answers with a tick, given after the sync so that the new setting
    // already applies. Switching them off stays silent.
    if (on)
        Selection();
}

void SettingsView::OnNotificationsToggle(bool on)
{
    SaveManager::SetNotificationsEnabled(on);
}

void SettingsView::OnPostProcessToggle(bool on)
{
    SaveManager::SetPostProcessEnabled(on);
    VFXManager::Instance()->SyncPostProcess();
}

// The popup is closed by its own id before the home view is opened.
void SettingsView::OnQuitButton()
{
    UIManager::Instance()->CloseView(Id());
    UIManager::Instance()->OpenView("home");
}

void SettingsView::OnTroubleshootingButton()
{
    // Without device services the press does nothing.
    if (engine::DeviceServices* services = Services())
        services->GetLinks().Open("mailto:" + std::string(Constants::CONTACT_EMAIL));
}

void SettingsView::OnLinkAccountButton()
{
    // Opened on top, so the settings stay open beneath the message.
    UIManager::Instance()->OpenViewAdditive("message",
                                            MessageContent(Localize({"Settings.NotImplemented", {}})));
}

void SettingsView::OnPrivacyButton()
{
    if (engine::DeviceServices* services = Services())
        services->GetPublisherSdk().ShowPrivacyScreen();
}

// Only the analytics answer is acted on here.
void SettingsView::OnConsentGiven(bool /*adConsent*/, bool analyticsConsent)
{
    if (engine::DeviceServices* services = Services())
        services->GetAnalytics().SetCollectionEnabled(analyticsConsent);
}

void SettingsView::OnBackgroundClose()
{
    // Closed through UIManager by id, like the other ways out of this popup, instead of calling
    // Close directly.
    UIManager::Instance()->CloseView(Id());
    Selection();
}

void SettingsView::OnDebugWinButton()
{
    // The popup is closed before the level is completed, so the level does not end with the
    // settings still open above it.
    UIManager::Instance()->CloseView(Id());
    LevelManager::Instance()->CompleteLevel();
}

void SettingsView::OnDebugLoseButton()
{
    UIManager::Instance()->CloseView(Id());
    LevelManager::Instance()->FailLevel();
}

// A true first run: the store is emptied at the frame's end, as the scene is built anew, so that
// nothing of the old state (a refill or a refresh saved later in this frame) is written back.
void SettingsView::OnEraseButton()
{
    engine::Scene::Current()->System<GameRestart>().Request([] { SaveManager::Instance()->ClearSave(); });
}

void SettingsView::OnUnlockButton()
{
    PlayerInfo& info = *PlayerData::Part<PlayerInfo>();
    const LevelManager& levels = *LevelManager::Instance();
    // Levels already completed are passed over, so a second press adds no duplicates.
    for (const auto& world : levels.Worlds())
        for (const auto& level : world->Levels)
            if (std::ranges::find(info.CompletedLevels(), level->Id) == info.CompletedLevels().end())
                info.CompletedLevels().push_back(level->Id);
    info.SetLastWorldIndex(static_cast<std::int32_t>(levels.Worlds().size()));
    // The list of completed levels was changed in place through its reference, so it is saved
    // explicitly.
    info.Save();
    for (UpgradeType upgrade : {UpgradeType::GRID1, UpgradeType::GRID2, UpgradeType::CRYSTAL_BALL})
        RewardManager::Instance()->GetUpgrade(upgrade);
    PlayerCollection& collection = *PlayerData::Part<PlayerCollection>();
    // Goes through every ingredient, owned or not, unlike OnExperienceButton.
    for (const auto& ingredient : IngredientManager::Instance()->AllIngredients())
        collection.GetIngredient(ingredient->Id);
}

// The first press of the grid button grants GRID1. Once that is among the player's upgrades, the
// same press grants GRID2 instead. Any other upgrade is passed on unchanged.
void SettingsView::OnGrantUpgradeButton(UpgradeType upgrade)
{
    RewardManager::Instance()->GetUpgrade(
        upgrade == UpgradeType::GRID1 &&
                std::ranges::find(PlayerData::Part<PlayerInfo>()->Upgrades(), UpgradeType::GRID1) !=
                    PlayerData::Part<PlayerInfo>()->Upgrades().end()
            ? UpgradeType::GRID2
            : upgrade);
}

void SettingsView::OnExperienceButton()
{
    const PlayerCollection& collection = *PlayerData::Part<PlayerCollection>();
    for (const auto& ingredient : IngredientManager::Instance()->AllIngredients())
        if (collection.HasIngredient(ingredient->Id))
            RewardManager::Instance()->GetIngredient(ingredient->Id, kDevelopmentExperience);
}

} // namespace morsel
