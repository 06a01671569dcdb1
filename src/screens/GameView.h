#pragma once

#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "foundation/content/IngredientTypeUtils.h"
#include "foundation/presentation/BackgroundColorTarget.h"
#include "foundation/presentation/UIView.h"

#include <cstdint>
#include <string>

namespace engine {
class Image;
class Label;
class Object;
class RectTransform;
class Tween;
} // namespace engine

namespace morsel {

class AddressableImage;
class BossAlertView;
class TurnsLeftAnimation;

// The in-level screen, "game", opened with the level to play. It sets the level and the board
// up, lets the player act once the clients and the tray have come in, shows the clients and
// turns left, offers the bin and the settings, announces fired ingredient effects and plays the
// boss alert. Leaving it ends the level's turn and everything the turn started.
//
// Children: "Background", "SafeArea/ClientContainer", "SafeArea/Landscape/Landscape",
// "SafeArea/Header/Header/ClientsLeftContainer/ClientsLeftText",
// "SafeArea/Header/Header/TurnsLeftContainer/TurnsLeftText" (with a TurnsLeftAnimation),
// the buttons "SafeArea/Header/Header/SettingsButton" and "SafeArea/Table/BinButton",
// "SafeArea/Table/BinButton/Center", "SafeArea/BossAlertView", "SafeArea/NotificationsContainer".
class GameView final : public UIView, public BackgroundColorTarget
{
public:
    GameView() = default;
    GameView(const GameView& other) : UIView(other) {}

    void Initialize() override;
    // The parameter is the level to play (a const LevelData* or a shared pointer to one); any
    // other keeps the level controller as it was.
    void Open(std::any parameters) override;
    void Close() override;
    void OpenComplete() override;
    void OnUpdate() override;

    // The alert before the boss sits; the turn waits for the returned routine.
    engine::RoutineHandle ShowBossAlert();
    void UpdateBackgroundColor(ColorTuple color, bool animated) override;
    // Rewrites the turns counter and applies the few-turns-left rules.
    void RefreshTurns();

    void OnClientsChanged(bool fromClient);
    void OnTurnChanged(bool fromClient);
    void OnIngredientEffectApplied(const std::string& ingredientId, IngredientType type,
                                   const std::string& description);
    void OnTutorialStepChanged(std::int32_t phase, std::int32_t step);

    // Bound in the scene.
    void OnSettingsButton();
    void OnClearGridButton();

private:
    engine::Routine OpenCoroutine();
    engine::Routine BinCoroutine();
    void Punch(engine::Label& text, engine::Weak<engine::Tween>& tween, bool fromClient);
    // Stops what a level left running on this screen: its routines, the alert, the boss's
    // shake, the counters' punches and the pieces still flying.
    void StopLevel();
    // In the first-run level, where the bin is hidden and turns never run out, a tray of
    // which no piece fits the board would leave the player stuck: the bin then comes out,
    // with a word of why, unless the tutorial is waiting for just such a refused drop.
    void BringOutBinIfStuck();
    void ShowBin();

    engine::RectTransform* m_clientContainer = nullptr;
    engine::Label* m_clientsLeftText = nullptr;
    engine::Label* m_turnsLeftText = nullptr;
    TurnsLeftAnimation* m_turnsLeftAnimation = nullptr;
    engine::Image* m_backgroundImage = nullptr;
    AddressableImage* m_landscapeImage = nullptr;
    engine::RectTransform* m_binCenter = nullptr;
    BossAlertView* m_bossAlertView = nullptr;
    engine::RectTransform* m_notificationsContainer = nullptr;
    engine::Object* m_binButton = nullptr;
    engine::Object* m_settingsButton = nullptr;
    engine::Weak<engine::Tween> m_clientsLeftTween;
    engine::Weak<engine::Tween> m_turnsLeftTween;
    engine::RoutineHandle m_openRoutine;
    engine::RoutineHandle m_binRoutine;
    bool m_bossAppeared = false;
    bool m_changedMusic = false;

    engine::Subscription m_bossAlertShown;
    engine::Subscription m_settingsClick;
    engine::Subscription m_binClick;
    engine::Subscription m_clientsChanged;
    engine::Subscription m_turnChanged;
    engine::Subscription m_effectApplied;
    engine::Subscription m_tutorialStepChanged;
};

} // namespace morsel
