/*
 * Shows the home screen: the current world, the player's name and picture, currencies, collection
 * progress and badges for what is new. Open fills it all in once and then subscribes to the events
 * that change it, so each later event redraws only its own part through the same Show methods.
 * Close drops those subscriptions, while the button bindings made in Initialize remain. When the
 * opening has finished, OpenComplete decides which popups to lay over the screen and whether to
 * ask for a rating.
 */
#include "screens/HomeView.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/platform/DeviceServices.h"
#include "engine/platform/ReviewFlow.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/content/Constants.h"
#include "foundation/content/RewardData.h"
#include "foundation/content/WorldData.h"
#include "foundation/presentation/AddressableImage.h"
#include "foundation/presentation/SoundManager.h"
#include "foundation/presentation/UIManager.h"
#include "play/ClientManager.h"
#include "play/IngredientManager.h"
#include "play/LevelManager.h"
#include "progress/MissionManager.h"
#include "progress/PlayerCollection.h"
#include "progress/PlayerData.h"
#include "progress/PlayerInfo.h"
#include "progress/PlayerMenu.h"
#include "progress/PlayerRewards.h"
#include "progress/PlayerTutorial.h"
#include "progress/RewardManager.h"
#include "progress/SaveManager.h"
#include "screens/cells/MissionCell.h"
#include "screens/widgets/ButtonBinding.h"
#include "screens/widgets/CurrencyGauge.h"
#include "screens/widgets/Gauge.h"

namespace morsel {
namespace {

constexpr float kBackgroundSeconds = 1;

// Lays a view over this one, which stays open beneath it. Does nothing when there is no UIManager.
void OpenAdditive(std::string_view view, std::any parameters = {})
{
    if (UIManager* views = UIManager::Instance())
        views->OpenViewAdditive(view, std::move(parameters));
}

} // namespace

// Looks the children up and binds the buttons once. The pointers are owned by the scene, and the
// lambdas capture this view, so the bindings are kept as its own members.
void HomeView::Initialize()
{
    engine::Object& safe = GetObject().Get("SafeArea");
    m_worldImage = &safe.Get<AddressableImage>("WorldSelectionButton/Image");
    m_worldFront = &safe.Get<AddressableImage>("WorldSelectionButton/ImageFront");
    m_worldText = &safe.Get<engine::Label>("WorldSelectionButton/Banner/Text");
    m_profileImage = &safe.Get<AddressableImage>("ProfileButton/Mask/Picture");
    m_playerName = &safe.Get<engine::Label>("ProfileButton/Username");
    // A name is the player's own words: never read as tags.
    m_playerName->SetRichText(false);
    safe.Get("Currencies").GetComponentsInChildren(m_currencyGauges, true);
    m_backgroundImage = &GetObject().Get<engine::Image>("Background");
    m_backgroundHalftone = &GetObject().Get<engine::Image>("Background/Halftone");
    m_collectionCompletionGauge =
        &safe.Get<Gauge>("TopButtons/CollectionContainer/CollectionButton/CompletionGauge");
    m_missionsNotification = &safe.Get("TopButtons/MissionsContainer/MissionsButton/Notification");
    m_collectionNotification = &safe.Get("TopButtons/CollectionContainer/CollectionButton/Notification");
    m_shopNotification = &safe.Get("ShopButton/Notification");
    m_menuNotification = &safe.Get("MenuButton/Notification");

    // Kept apart from m_subscriptions, which Open and Close empty; in that list the buttons would
    // go dead after the first visit.
    m_buttons.push_back(BindButton(safe, "PlayButton", [this] { OnPlayButton(); }));
    m_buttons.push_back(BindButton(safe, "WorldSelectionButton", [this] { OnWorldSelectionButton(); }));
    m_buttons.push_back(
        BindButton(safe, "TopButtons/MissionsContainer/MissionsButton", [this] { OnMissionsButton(); }));
    m_buttons.push_back(BindButton(safe, "TopButtons/CollectionContainer/CollectionButton",
                                   [this] { OnCollectionButton(); }));
    m_buttons.push_back(BindButton(safe, "MenuButton", [this] { OnMenuButton(); }));
    m_buttons.push_back(BindButton(safe, "ShopButton", [this] { OnShopButton(); }));
    m_buttons.push_back(BindButton(safe, "UpgradesButton", [this] { OnUpgradesButton(); }));
    m_buttons.push_back(BindButton(safe, "SettingsButton", [this] { OnSettingsButton(); }));
    m_buttons.push_back(BindButton(safe, "ProfileButton", [this] { OnProfileButton(); }));
}

void HomeView::Open(std::any parameters)
{
    UIView::Open(std::move(parameters));
    LevelManager* levels = LevelManager::Instance();
    // Without a LevelManager this passes null, and ShowWorld then leaves the world's picture and
    // name as they are.
    ShowWorld(levels ? levels->CurrentWorld() : nullptr);
    ShowCollectionCompletion();
    if (const auto* info = PlayerData::Part<PlayerInfo>()) {
        ShowProfile(info->SelectedProfile());
        ShowName(info->PlayerName());
    }
    // Paired with Disable in Close; a gauge set up here is expected to be released there.
    for (CurrencyGauge* gauge : m_currencyGauges)
        gauge->Setup();
    ShowMissionsBadge();
    ShowCollectionBadges();
    m_shopNotification->SetActive(false);

    // Emptied first so that opening again without a Close between does not leave two handlers for
    // one event.
    m_subscriptions.clear();
    if (levels)
        m_subscriptions.push_back(levels->OnWorldChanged().Subscribe(
            [this](const std::shared_ptr<const WorldData>& world) { ShowWorld(world); }));
    if (RewardManager* rewards = RewardManager::Instance())
        m_subscriptions.push_back(
            rewards->OnRewardObtained().Subscribe([this](const RewardManager::Reward& reward) {
                // Only an ingredient moves the collection gauge from here; a null reward or
                // another type is ignored.
                if (reward && reward->Type == RewardType::INGREDIENT)
                    ShowCollectionCompletion();
            }));
    // These events belong to the classes and not to an instance, so they need no null check. They
    // can also outlast this view, which is why the subscriptions must be held and dropped.
    m_subscriptions.push_back(
        MissionCell::OnMissionComplete.Subscribe([this](MissionCell*) { ShowMissionsBadge(); }));
    m_subscriptions.push_back(
        PlayerInfo::OnNameChanged.Subscribe([this](const std::string& name) { ShowName(name); }));
    m_subscriptions.push_back(
        PlayerInfo::OnProfileChanged.Subscribe([this](const std::string& profile) { ShowProfile(profile); }));
    m_subscriptions.push_back(PlayerRewards::OnAdsRefreshed.Subscribe([] {}));
    m_subscriptions.push_back(
        PlayerCollection::OnNewIngredientObtained.Subscribe([this] { ShowCollectionBadges(); }));

    if (SoundManager* sounds = SoundManager::Instance()) {
        sounds->PlayMusic("bgm_home");
        sounds->PlaySound("sfx_panel");
    }
}

// After this no event redraws the hidden screen. Whatever changes meanwhile is picked up by the
// next Open, which reads everything afresh.
void HomeView::Close()
{
    UIView::Close();
    for (CurrencyGauge* gauge : m_currencyGauges)
        gauge->Disable();
    m_subscriptions.clear();
    if (SoundManager* sounds = SoundManager::Instance())
        sounds->PlaySound("sfx_panel");
}

// The checks do not exclude each other: several popups may open in one call, laid over the screen
// in the order written. If the tutorial, the player info or the levels are missing, none of them
// is tried.
void HomeView::OpenComplete()
{
    UIView::OpenComplete();
    const auto* tutorial = PlayerData::Part<PlayerTutorial>();
    const auto* info = PlayerData::Part<PlayerInfo>();
    const LevelManager* levels = LevelManager::Instance();
    if (!tutorial || !info || !levels)
        return;
    if (tutorial->WorldChanged())
        OpenAdditive("world_selection");
    // Phase 1 is the part of the tutorial that plays on this screen; GameView opens the same
    // overlay for phase 0.
    if (tutorial->CurrentPhase() == 1)
        OpenAdditive("tutorial");
    // World indexes start at 0, so an index equal to the count means the player is past the last
    // world: with 5 worlds, 4 is the last one and 5 brings the congratulations. The size is cast
    // to a signed type so that a negative index would not turn into a huge unsigned number and
    // pass the test.
    if (info->LastWorldIndex() >= static_cast<std::int32_t>(levels->Worlds().size()) &&
        !tutorial->ShownCongratulations())
        OpenAdditive("congratulations");
    // The count is a minimum, not an exact match, so a prompt that failed is still due after
    // further levels.
    if (static_cast<int>(info->CompletedLevels().size()) >= Constants::RATING_VIEW_LEVEL_COUNT &&
        !SaveManager::GetSawRatingView())
        StartRoutine(ReviewRoutine());
}

// A failed prompt is tried again the next time the screen has opened.
engine::Routine HomeView::ReviewRoutine()
{
    engine::DeviceServices* services = engine::DeviceServices::Current();
    if (!services)
        co_return;
    engine::ReviewFlow& review = services->GetReviewFlow();
    // The shared pointer lives in the routine, so the request stays alive while the routine is
    // suspended and its result can be read afterwards.
    const std::shared_ptr<engine::DeviceRequest> request = review.Request();
    co_await *request;
    if (!request->Succeeded()) {
        engine::Log::Error(request->Error());
        co_return;
    }
    // Launched only after the request has succeeded; the two steps fail separately and each logs
    // its own error.
    const std::shared_ptr<engine::DeviceRequest> launch = review.Launch();
    co_await *launch;
    if (!launch->Succeeded()) {
        engine::Log::Error(launch->Error());
        co_return;
    }
    // Reached only when both steps succeeded. Every earlier exit leaves the flag unset, and that
    // is what lets OpenComplete try again.
    SaveManager::SetSawRatingView(true);
}

// The background has two layers: the first colour goes to the plain image and the second to the
// halftone over it, over the same time so that they change together.
void HomeView::UpdateBackgroundColor(ColorTuple color, bool animated)
{
    if (!animated) {
        m_backgroundImage->SetColor(color.Color1);
        m_backgroundHalftone->SetColor(color.Color2);
        return;
    }
    // Each fade is linked to this view, so its life is tied to the view's.
    m_backgroundImage->ColorTo(color.Color1, kBackgroundSeconds).SetLink(*this);
    m_backgroundHalftone->ColorTo(color.Color2, kBackgroundSeconds).SetLink(*this);
}

// Not only display: it also sets the LevelManager's hard mode to the player's saved choice for
// this world. It therefore has to run whenever the world changes, or the mode of the previous
// world would stay in force.
void HomeView::ShowWorld(const std::shared_ptr<const WorldData>& world)
{
    if (!world)
        return;
    m_worldImage->Setup(world->Id, AddressableType::WORLD);
    m_worldFront->Setup(world->Id, AddressableType::WORLD_FRONT);
    m_worldText->SetText(world->Name);
    if (LevelManager* levels = LevelManager::Instance())
        if (const auto* info = PlayerData::Part<PlayerInfo>())
            levels->SetIsHardMode(info->IsHardModeSelected(world->Id));
}

// The gauge gets the mean of the two completions, so clients and ingredients weigh the same
// however many entries each has. When either manager is missing, it keeps its last value.
void HomeView::ShowCollectionCompletion()
{
    const ClientManager* clients = ClientManager::Instance();
    const IngredientManager* ingredients = IngredientManager::Instance();
    if (!clients || !ingredients)
        return;
    m_collectionCompletionGauge->SetValue((clients->GetCompletion() + ingredients->GetCompletion()) / 2,
                                          true);
}

void HomeView::ShowName(const std::string& name)
{
    m_playerName->SetText(name);
}

void HomeView::ShowProfile(const std::string& profile)
{
    m_profileImage->Setup(profile, AddressableType::PROFILE);
}

void HomeView::ShowMissionsBadge()
{
    const MissionManager* missions = MissionManager::Instance();
    // Set both ways on every call, so the badge also goes out once no completed mission remains or
    // there is no manager.
    m_missionsNotification->SetActive(missions && missions->HasCompletedMissions());
}

// Sets two badges from separate lists: new client cards or new ingredients in the collection light
// the first, new ingredients in the menu the second. A missing part turns its badge off.
void HomeView::ShowCollectionBadges()
{
    const auto* collection = PlayerData::Part<PlayerCollection>();
    const auto* menu = PlayerData::Part<PlayerMenu>();
    m_collectionNotification->SetActive(
        collection && (!collection->NewClientCards().empty() || !collection->NewIngredients().empty()));
    m_menuNotification->SetActive(menu && !menu->NewIngredients().empty());
}

void HomeView::OnPlayButton()
{
    const LevelManager* levels = LevelManager::Instance();
    if (!levels)
        return;
    // The popup is given a bare pointer, which keeps nothing alive. The shared pointer here ends
    // with the call, so the world has to be held elsewhere while the popup uses it.
    if (auto world = levels->CurrentWorld())
        OpenAdditive("level_selection", world.get());
}

void HomeView::OnWorldSelectionButton()
{
    OpenAdditive("world_selection");
}

void HomeView::OnMissionsButton()
{
    OpenAdditive("missions");
}

void HomeView::OnCollectionButton()
{
    // Only the badge is put out; the lists of new entries are not touched here. If they still hold
    // something at the next ShowCollectionBadges, it lights again.
    m_collectionNotification->SetActive(false);
    OpenAdditive("collection");
}

void HomeView::OnMenuButton()
{
    m_menuNotification->SetActive(false);
    OpenAdditive("menu");
}

void HomeView::OnShopButton()
{
    m_shopNotification->SetActive(false);
    OpenAdditive("shop");
}

void HomeView::OnUpgradesButton()
{
    OpenAdditive("upgrades");
}

void HomeView::OnSettingsButton()
{
    OpenAdditive("settings");
}

void HomeView::OnProfileButton()
{
    OpenAdditive("profile");
}

// Uses OpenView and not the additive call of the other buttons. GameView does not read a string as
// a level, so it plays the level the LevelManager already holds, or returns home if there is none.
void HomeView::OnPlayEventButton()
{
    if (UIManager* views = UIManager::Instance())
        views->OpenView("game", std::string("event"));
}

void HomeView::OnPlayEndlessButton()
{
    if (UIManager* views = UIManager::Instance())
        views->OpenView("game", std::string("endless"));
}

} // namespace morsel
