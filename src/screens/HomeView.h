#pragma once

#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "foundation/presentation/BackgroundColorTarget.h"
#include "foundation/presentation/UIView.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Image;
class Label;
} // namespace engine

namespace morsel {

class AddressableImage;
class CurrencyGauge;
class Gauge;
struct WorldData;

// The hub between levels: the chosen world, the player's picture and name, the purses, the
// collection's completion and the badges of the buttons, each of which opens a popup over it.
// Once shown it opens what is due, in order: the world selection after a world's completion,
// the home tutorial, the closing congratulations and the store's review prompt.
//
// Children: "Background" and "Background/Halftone" (images); under "SafeArea":
// "WorldSelectionButton/Image", "WorldSelectionButton/ImageFront" (addressable images),
// "WorldSelectionButton/Banner/Text", "ProfileButton/Mask/Picture" (addressable image),
// "ProfileButton/Username", every currency gauge under "Currencies",
// "TopButtons/CollectionContainer/CollectionButton/CompletionGauge" (a gauge), and the badges
// "TopButtons/MissionsContainer/MissionsButton/Notification",
// "TopButtons/CollectionContainer/CollectionButton/Notification", "ShopButton/Notification" and
// "MenuButton/Notification"; the buttons "PlayButton", "WorldSelectionButton",
// "TopButtons/MissionsContainer/MissionsButton", "TopButtons/CollectionContainer/CollectionButton",
// "MenuButton", "ShopButton", "UpgradesButton", "SettingsButton" and "ProfileButton".
class HomeView : public UIView, public BackgroundColorTarget
{
public:
    HomeView() = default;
    HomeView(const HomeView& other) : UIView(other) {}

    void Initialize() override;
    void Open(std::any parameters) override;
    void Close() override;
    void OpenComplete() override;

    void UpdateBackgroundColor(ColorTuple color, bool animated) override;

    void OnPlayButton();
    void OnWorldSelectionButton();
    void OnMissionsButton();
    void OnCollectionButton();
    void OnMenuButton();
    void OnShopButton();
    void OnUpgradesButton();
    void OnSettingsButton();
    void OnProfileButton();
    // Not on any button: the in-level screen plays only catalog levels.
    void OnPlayEventButton();
    void OnPlayEndlessButton();

private:
    void ShowWorld(const std::shared_ptr<const WorldData>& world);
    void ShowCollectionCompletion();
    void ShowName(const std::string& name);
    void ShowProfile(const std::string& profile);
    void ShowMissionsBadge();
    void ShowCollectionBadges();
    engine::Routine ReviewRoutine();

    AddressableImage* m_worldImage = nullptr;
    AddressableImage* m_worldFront = nullptr;
    engine::Label* m_worldText = nullptr;
    AddressableImage* m_profileImage = nullptr;
    engine::Label* m_playerName = nullptr;
    std::vector<CurrencyGauge*> m_currencyGauges;
    engine::Image* m_backgroundImage = nullptr;
    engine::Image* m_backgroundHalftone = nullptr;
    Gauge* m_collectionCompletionGauge = nullptr;
    engine::Object* m_missionsNotification = nullptr;
    engine::Object* m_collectionNotification = nullptr;
    engine::Object* m_shopNotification = nullptr;
    engine::Object* m_menuNotification = nullptr;
    std::vector<engine::Subscription> m_subscriptions;
    std::vector<engine::Subscription> m_buttons;
};

} // namespace morsel
