/*
 * Shows the result of a finished level, reports it and hands out what follows from it. Open fills
 * the texts from the level manager and then logs the outcome; OpenComplete, once the popup is up,
 * either grants ingredients or moves the tutorial on. Both branch on the tutorial phase, which
 * must still be 0 during Open for the tutorial level to be shown as such. Closing by either button
 * leads to the home view.
 */
#include "screens/EndView.h"

#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/platform/DeviceServices.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "foundation/content/Constants.h"
#include "foundation/presentation/HapticManager.h"
#include "foundation/presentation/SoundManager.h"
#include "foundation/presentation/UIManager.h"
#include "play/LevelManager.h"
#include "progress/PlayerData.h"
#include "progress/PlayerInfo.h"
#include "progress/PlayerTutorial.h"
#include "progress/RewardManager.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace morsel {
namespace {

constexpr std::string_view kValueContainer = "Popup/RevenueContainer/Content/ValueContainer/";

std::int32_t TutorialPhase()
{
    // No tutorial part counts as phase 0, the same as a player still in the first phase.
    const PlayerTutorial* tutorial = PlayerData::Part<PlayerTutorial>();
    return tutorial ? tutorial->CurrentPhase() : 0;
}

const char* Flag(bool value)
{
    return value ? "true" : "false";
}

void LightImpact()
{
    if (HapticManager* haptics = HapticManager::Instance())
        haptics->HapticLightImpact();
}

} // namespace

int EndView::LevelExperience(float xpMultiplier, bool success, bool hardMode)
{
    const float base = success ? static_cast<float>(Constants::REWARD_INGREDIENT_AMOUNT_SUCCESS)
                               : static_cast<float>(Constants::REWARD_INGREDIENT_AMOUNT_FAIL);
    const float hard = hardMode ? static_cast<float>(Constants::HARD_MODE_XP_MULTIPLIER) : 1.0f;
    // The factors are multiplied as floats and rounded once at the end, so a fractional multiplier
    // is not lost early: a product of 2.5 gives 2 and one of 3.5 gives 4.
    return static_cast<int>(std::nearbyint(xpMultiplier * base * hard)); // half to even
}

void EndView::Initialize()
{
    const engine::Object& root = GetObject();
    m_titleText = &root.Get<engine::Label>("Popup/TitleContainer/Title");
    m_difficultyText = &root.Get<engine::Label>("Popup/TitleContainer/Title/Difficulty");
    m_playerNameText = &root.Get<engine::Label>("Popup/ChefContainer/Content/Value");
    m_clientsText = &root.Get<engine::Label>("Popup/ClientsContainer/Content/Value");
    m_turnsText = &root.Get<engine::Label>("Popup/TurnsContainer/Content/Value");
    m_revenueCardsText = &root.Get<engine::Label>(fmt::format("{}CardValue", kValueContainer));
    m_revenueDiamondsText = &root.Get<engine::Label>(fmt::format("{}DiamondValue", kValueContainer));
    m_revenueCoinsText = &root.Get<engine::Label>(fmt::format("{}CoinValue", kValueContainer));
    m_backgroundClick = root.Get<engine::Button>("Background").OnClick.Subscribe([this] { Close(); });
    m_continueClick =
        root.Get<engine::Button>("Popup/BottomButtons/ContinueButton").OnClick.Subscribe([this] { Close(); });
    // The animator is optional; without one the stamp has neither sound nor haptic.
    if (auto* animator = root.GetComponent<engine::Animator>())
        m_stamp = animator->ClipEvents().Subscribe([this](std::string_view event) {
            // The name must match the event placed in the animation clip.
            if (event == "Stamp")
                StampHaptic();
        });
}

void EndView::Open(std::any parameters)
{
    UIView::Open(std::move(parameters));
    LightImpact();
    const LevelManager& level = *LevelManager::Instance();
    // Empty when there is no current level, and reported in that form below.
    const std::string levelId = level.CurrentLevel() ? level.CurrentLevel()->Id : std::string();

    m_titleText->SetText(level.CurrentLevel() ? level.CurrentLevel()->Name : std::string());
    m_difficultyText->GetObject().SetActive(level.IsHardMode());
    const PlayerInfo* info = PlayerData::Part<PlayerInfo>();
    m_playerNameText->SetText(info ? info->PlayerName() : std::string());
    // Clients served out of the total: 12 in total with 3 left reads "9/12".
    m_clientsText->SetText(
        fmt::format("{}/{}", level.TotalClients() - level.ClientsLeft(), level.TotalClients()));

    // Turns from the continue offer count in both figures; a free turn won in
    // play may leave more turns than were given, which shows as none used.
    if (TutorialPhase() != 0) {
        const std::int32_t given = level.TotalTurns() + level.AddedTurns();
        const std::int32_t left = std::max(0, level.TurnsLeft()); // below none after a dismissed offer
        // With 20 turns, 5 added and 7 left this reads "18/25". At -1 left it reads "25/25", and
        // at 27 left "0/25".
        m_turnsText->SetText(fmt::format("{}/{}", std::max(0, given - left), given));
    } else {
        m_turnsText->SetText("-");
    }

    m_revenueCardsText->SetText(fmt::format("<sprite=3>{}", level.CardDrop()));
    // Cards and diamonds are hidden when none dropped, while coins stay visible even at 0.
    m_revenueCardsText->GetObject().SetActive(level.CardDrop() > 0);
    m_revenueDiamondsText->SetText(fmt::format("<sprite=1>{}", level.DiamondDrop()));
    m_revenueDiamondsText->GetObject().SetActive(level.DiamondDrop() > 0);
    m_revenueCoinsText->SetText(fmt::format("<sprite=0>{}", level.CoinDrop()));
    m_revenueCoinsText->GetObject().SetActive(true);

    if (SoundManager* sounds = SoundManager::Instance())
        sounds->PlaySound(m_isSuccess ? "sfx_win" : "sfx_lose");

    engine::DeviceServices* services = engine::DeviceServices::Current();
    // Everything the player sees is set by now, so returning here skips only the reports.
    if (!services)
        return;
    services->GetAnalytics().LogEvent(
        engine::Analytics::kLevelEnd,
        {{std::string(engine::Analytics::kLevelName), levelId},
         {std::string(engine::Analytics::kSuccess), std::string(Flag(m_isSuccess))},
         {"turnsLeft", static_cast<long long>(level.TurnsLeft())},
         {"clientsLeft", static_cast<long long>(level.ClientsLeft())},
         {"watchedAds", std::string(Flag(level.WatchedAds()))},
         {"boughtTurns", std::string(Flag(level.BoughtTurns()))}});
    services->GetPublisherSdk().ReportLevelFinished(levelId, m_isSuccess,
                                                    static_cast<float>(level.TurnsLeft()));
}

void EndView::OpenComplete()
{
    UIView::OpenComplete();
    // Past the tutorial the level pays out ingredients; in phase 0 it pays none and advances the
    // phase instead.
    if (TutorialPhase() != 0) {
        const LevelManager& level = *LevelManager::Instance();
        const auto world = level.CurrentWorld();
        // Without a current world the multiplier is 0, and so is the amount.
        const int amount = LevelExperience(world ? world->XpMultiplier : 0, m_isSuccess, level.IsHardMode());
        if (RewardManager* rewards = RewardManager::Instance())
            rewards->GetRandomLevelIngredient(amount);
        return;
    }
    // Phase 0 may also mean that there is no tutorial part, hence the check; the completion event
    // is logged either way.
    if (PlayerTutorial* tutorial = PlayerData::Part<PlayerTutorial>())
        tutorial->NextPhase();
    if (engine::DeviceServices* services = engine::DeviceServices::Current())
        services->GetAnalytics().LogEvent(engine::Analytics::kTutorialComplete);
}

void EndView::Close()
{
    UIView::Close();
    // Opened after the base close, so this view is already closing when the home view comes up.
    UIManager::Instance()->OpenView("home");
}

void EndView::StampHaptic()
{
    // Called from the clip's event, so the haptic and the sound land with the stamp in the
    // animation.
    LightImpact();
    if (SoundManager* sounds = SoundManager::Instance())
        sounds->PlaySound("sfx_stamp");
}

} // namespace morsel
