/*
 * Runs a level's screen from set-up until it is left. Open locks play, hands the level to the
 * LevelManager, empties the board, clients, tray and crystal ball, and subscribes to the level's
 * events. Once the opening has finished, a routine brings in the clients, then the tray, and only
 * then unlocks play. From there the events drive the two counters, and the bin button leads
 * through a confirmation to a routine that clears the board and spends a turn. Open and Close both
 * go through StopLevel, so nothing started for one level runs on into the next.
 */
#include "screens/GameView.h"

#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"
#include "engine/core/Weak.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/content/Localize.h"
#include "foundation/content/TutorialPhaseData.h"
#include "foundation/presentation/AddressableImage.h"
#include "foundation/presentation/SoundManager.h"
#include "foundation/presentation/TurnsLeftAnimation.h"
#include "foundation/presentation/UIManager.h"
#include "foundation/utils/Pool.h"
#include "foundation/utils/TransformUtils.h"
#include "play/BottomContainer.h"
#include "play/ClientManager.h"
#include "play/CrystalBall.h"
#include "play/Grid.h"
#include "play/IngredientEffect.h"
#include "play/IngredientManager.h"
#include "play/LevelManager.h"
#include "play/Shape.h"
#include "progress/PlayerData.h"
#include "progress/PlayerInfo.h"
#include "progress/PlayerTutorial.h"
#include "screens/BossAlertView.h"
#include "screens/MessageContent.h"
#include "screens/widgets/IngredientNotification.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string_view>
#include <vector>

namespace morsel {
namespace {

// Inclusive: at 4 turns left the counter is calm, at 3 it flashes and the music may change.
constexpr int kFewTurns = 3;
constexpr float kPunchSeconds = 0.2f;
constexpr int kPunchVibrato = 10;
constexpr float kPunchElasticity = 1;
// A change that comes from a client punches the counter four times as hard as any other, 2 against
// 0.5.
constexpr float kPunchFromClient = 2;
constexpr float kPunch = 0.5f;
constexpr float kBinPause = 0.2f;
constexpr float kBackgroundSeconds = 1;
// Both step numbers count only within tutorial phase 0; their users check the phase as well.
constexpr std::int32_t kBinTutorialStep = 8;
constexpr std::int32_t kRefusedDropTutorialStep = 7;

// Pooled pieces of level play that fly on their own and would outlive a level
// left midway.
constexpr std::array<std::string_view, 5> kFlyingPoolIds = {"bullet", "loot_card", "loot_coin",
                                                            "loot_diamond", "ingredient_notification"};

// A missing tutorial part reads as phase 0, the same as the first-run level, so the bin and
// settings then stay hidden.
std::int32_t TutorialPhase()
{
    const PlayerTutorial* tutorial = PlayerData::Part<PlayerTutorial>();
    return tutorial ? tutorial->CurrentPhase() : 0;
}

// A std::any gives its value back only for the exact type it was filled with. A string, an empty
// parameter or a pointer to a non-const LevelData therefore ends at the last return as null, which
// Open takes as "keep the current level".
std::shared_ptr<const LevelData> LevelOf(const std::any& parameters)
{
    if (const auto* shared = std::any_cast<std::shared_ptr<const LevelData>>(&parameters))
        return *shared;
    // The shared pointer made here has an empty owner: it points at the record but never deletes
    // it or keeps it alive. Whoever passed the bare pointer must keep the record for as long as
    // the level is in use.
    if (const auto* record = std::any_cast<const LevelData*>(&parameters))
        return *record ? std::shared_ptr<const LevelData>(std::shared_ptr<const LevelData>(), *record)
                       : nullptr;
    return nullptr;
}

void PlayMusic(std::string_view id)
{
    if (SoundManager* sounds = SoundManager::Instance())
        sounds->PlayMusic(id);
}

// Gives back to their pools the pieces still flying, their tweens stopped first
// so that none moves them once they are handed out again.
void ReturnFlyingPieces()
{
    Pool* pool = Pool::Instance();
    if (!pool)
        return;
    std::vector<Poolable*> pieces;
    // The pieces are gathered in a list before the first one is pooled, so pooling cannot disturb
    // the search.
    engine::Scene::Current()->FindObjectsOfType(pieces);
    for (Poolable* piece : pieces) {
        if (std::ranges::find(kFlyingPoolIds, piece->GetPoolId()) == kFlyingPoolIds.end())
            continue;
        // A tween may be tied to the component, to its object or to a child, and each is a
        // separate target, hence the three kills.
        engine::Tweens::Kill(*piece);
        engine::Tweens::Kill(piece->GetObject());
        piece->GetObject().ForEachChild([](engine::Object& child) { engine::Tweens::Kill(child); });
        pool->PoolObject(*piece);
    }
}

} // namespace

// Looks the children up once and keeps plain pointers to them, which the scene owns. The
// subscriptions made here are for the alert and the buttons and are left alone by Close; those
// that belong to a level are made in Open.
void GameView::Initialize()
{
    const engine::Object& root = GetObject();
    m_clientContainer = &root.Get("SafeArea/ClientContainer").Rect();
    m_clientsLeftText =
        &root.Get<engine::Label>("SafeArea/Header/Header/ClientsLeftContainer/ClientsLeftText");
    m_turnsLeftText = &root.Get<engine::Label>("SafeArea/Header/Header/TurnsLeftContainer/TurnsLeftText");
    m_turnsLeftAnimation = &m_turnsLeftText->GetObject().Require<TurnsLeftAnimation>();
    m_backgroundImage = &root.Get<engine::Image>("Background");
    m_landscapeImage = &root.Get<AddressableImage>("SafeArea/Landscape/Landscape");
    m_binCenter = &root.Get("SafeArea/Table/BinButton/Center").Rect();
    m_bossAlertView = &root.Get<BossAlertView>("SafeArea/BossAlertView");
    // However the alert is started, the level's music is the boss's from then on.
    m_bossAlertShown = m_bossAlertView->OnAppear().Subscribe([this] { m_bossAppeared = true; });
    m_notificationsContainer = &root.Get("SafeArea/NotificationsContainer").Rect();
    m_binButton = &root.Get("SafeArea/Table/BinButton");
    m_settingsButton = &root.Get("SafeArea/Header/Header/SettingsButton");
    m_settingsClick =
        m_settingsButton->Require<engine::Button>().OnClick.Subscribe([this] { OnSettingsButton(); });
    m_binClick = m_binButton->Require<engine::Button>().OnClick.Subscribe([this] { OnClearGridButton(); });
}

void GameView::Open(std::any parameters)
{
    // The base class takes the parameters over, so from here on they are read through Parameters()
    // and not from the moved argument.
    UIView::Open(std::move(parameters));
    LevelManager& level = *LevelManager::Instance();
    // Stays off until OpenCoroutine has brought everything in. The bin button and the stuck check
    // both look at this flag.
    level.SetCanPlay(false);
    // Both music flags must be cleared before RefreshTurns below, which reads them to decide on
    // the warning music.
    m_bossAppeared = false;
    m_changedMusic = false;

    if (std::shared_ptr<const LevelData> next = LevelOf(Parameters()))
        level.Setup(std::move(next));
    if (!level.CurrentLevel()) {
        // Nothing to play: no level was ever set up.
        UIManager::Instance()->OpenView("home");
        // Leaves before anything is subscribed. OpenComplete repeats the same test, so no opening
        // routine starts either.
        return;
    }
    // Has to come before the set-up below, so that an old routine or a flying piece cannot act on
    // the new board.
    StopLevel();

    Grid::Instance()->Setup();
    IngredientManager::Instance()->Setup();
    ClientManager::Instance()->Clear();
    BottomContainer::Instance()->Clear();
    CrystalBall::Instance()->Clear();

    // The ball shows only for a player who owns the upgrade; without player info it is hidden.
    const PlayerInfo* info = PlayerData::Part<PlayerInfo>();
    CrystalBall::Instance()->GetObject().SetActive(
        info && std::ranges::find(info->Upgrades(), UpgradeType::CRYSTAL_BALL) != info->Upgrades().end());
    // In phase 0 the bin can still come out later, through the tutorial step or through
    // BringOutBinIfStuck.
    const bool pastFirstLevel = TutorialPhase() > 0;
    m_binButton->SetActive(pastFirstLevel);
    m_settingsButton->SetActive(pastFirstLevel);

    m_clientsLeftText->SetText(std::to_string(level.ClientsLeft()));
    // Called directly and not through OnTurnChanged, so the first number appears without a punch.
    RefreshTurns();
    if (const auto world = level.CurrentWorld())
        m_landscapeImage->Setup(world->Id, AddressableType::LANDSCAPE);

    m_clientsChanged =
        level.OnClientsChanged().Subscribe([this](bool fromClient) { OnClientsChanged(fromClient); });
    m_turnChanged = level.OnTurnChanged().Subscribe([this](bool fromClient) { OnTurnChanged(fromClient); });
    m_effectApplied = IngredientEffect::OnEffectApplied.Subscribe(
        [this](const std::string& id, IngredientType type, const std::string& description) {
            OnIngredientEffectApplied(id, type, description);
        });
    if (PlayerTutorial* tutorial = PlayerData::Part<PlayerTutorial>())
        m_tutorialStepChanged = tutorial->OnStepChanged().Subscribe(
            [this](std::int32_t phase, std::int32_t step) { OnTutorialStepChanged(phase, step); });

    PlayMusic("bgm_game");
}

void GameView::OpenComplete()
{
    UIView::OpenComplete();
    if (LevelManager::Instance()->CurrentLevel())
        m_openRoutine = StartRoutine(OpenCoroutine());
}

// Each wait ends before the next line runs, so the tray comes in after the clients and play
// unlocks last. If StopLevel stops the routine midway, the unlocking line is never reached and
// play stays locked.
engine::Routine GameView::OpenCoroutine()
{
    co_await ClientManager::Instance()->Setup(m_clientContainer->GetObject());
    co_await BottomContainer::Instance()->Setup();
    LevelManager::Instance()->SetCanPlay(true);
    if (TutorialPhase() == 0)
        UIManager::Instance()->OpenViewAdditive("tutorial");
}

void GameView::Close()
{
    UIView::Close();
    // The level's events are dropped before the level is ended, so changes made while it winds
    // down no longer reach the counters.
    m_clientsChanged.Reset();
    m_turnChanged.Reset();
    m_effectApplied.Reset();
    m_tutorialStepChanged.Reset();
    LevelManager::Instance()->EndLevel();
    StopLevel();
    if (ClientManager* clients = ClientManager::Instance())
        clients->RemoveAll();
}

// Also runs on the very first Open, when the routine handles and weak tweens are still empty, so
// each step has to cope with nothing to stop.
void GameView::StopLevel()
{
    StopRoutine(m_openRoutine);
    StopRoutine(m_binRoutine);
    m_bossAlertView->Hide();
    // The boss's entrance shakes and scales the whole screen.
    engine::Tweens::Kill(GetObject());
    // Put back by hand after the kill, so that an entrance cut off halfway does not leave the
    // screen shifted or scaled.
    Rect().SetLocalScale({1, 1, 1});
    Rect().SetAnchoredPosition({0, 0});
    for (engine::Weak<engine::Tween>* tween : {&m_clientsLeftTween, &m_turnsLeftTween})
        if (engine::Tween* running = tween->Get())
            running->Kill();
    m_clientsLeftText->Rect().SetLocalScale({1, 1, 1});
    m_turnsLeftText->Rect().SetLocalScale({1, 1, 1});
    ReturnFlyingPieces();
}

// Traced with numbers: 4 left shows "4" and stops the flash, 3 shows "3" and starts it, and -1
// shows "0" and flashes.
void GameView::RefreshTurns()
{
    const std::int32_t turnsLeft = LevelManager::Instance()->TurnsLeft();
    // A turn played after the continue offer was dismissed goes below none; none is what shows.
    m_turnsLeftText->SetText(std::to_string(std::max(0, turnsLeft)));
    if (turnsLeft > kFewTurns) {
        m_turnsLeftAnimation->StopFlash();
        return;
    }
    m_turnsLeftAnimation->StartFlash();
    // The warning music starts at most once per opening, however many turns follow, and never
    // after the boss has appeared. If the turns rise above the limit again, the flash stops but
    // the music is not changed back.
    if (!m_bossAppeared && !m_changedMusic) {
        m_changedMusic = true;
        PlayMusic("bgm_game_warning");
    }
}

// Ends a punch still running and returns the label to its normal scale first; otherwise quick
// changes would each start from a swollen label and it could settle at the wrong size. The new
// tween is held weakly, so a finished one simply reads as null next time.
void GameView::Punch(engine::Label& text, engine::Weak<engine::Tween>& tween, bool fromClient)
{
    if (engine::Tween* running = tween.Get())
        running->Kill();
    text.Rect().SetLocalScale({1, 1, 1});
    const float strength = fromClient ? kPunchFromClient : kPunch;
    tween = &engine::Tweens::PunchScale(text.Rect(), {strength, strength, strength}, kPunchSeconds,
                                        kPunchVibrato, kPunchElasticity);
}

void GameView::OnClientsChanged(bool fromClient)
{
    m_clientsLeftText->SetText(std::to_string(LevelManager::Instance()->ClientsLeft()));
    Punch(*m_clientsLeftText, m_clientsLeftTween, fromClient);
}

void GameView::OnTurnChanged(bool fromClient)
{
    RefreshTurns();
    Punch(*m_turnsLeftText, m_turnsLeftTween, fromClient);
}

void GameView::OnClearGridButton()
{
    const LevelManager& level = *LevelManager::Instance();
    // Checked when the button is tapped, and play is checked again on confirming, since the state
    // may change while the message is open.
    if (!level.CanPlay() || level.IsDragging())
        return;
    // Only the text differs. Both messages carry the same callback, so confirming on an empty
    // board also runs BinCoroutine and spends a turn.
    const char* key = Grid::Instance()->CanClearIngredients() ? "Game.Bin" : "Game.Bin.Empty";
    UIManager::Instance()->OpenViewAdditive("message", MessageContent(Localize({key, {}}), [this] {
                                                // A confirmation left over from a level since left, or
                                                // given while a turn runs, does nothing.
                                                if (IsOpened() && LevelManager::Instance()->CanPlay())
                                                    m_binRoutine = StartRoutine(BinCoroutine());
                                            }));
}

// Locks play first so that no piece can be dropped while the board empties, waits for the clearing
// and a short pause, then spends the turn. It does not unlock play itself. StopLevel stops it
// through m_binRoutine, and if that happens during a wait no turn is spent.
engine::Routine GameView::BinCoroutine()
{
    LevelManager::Instance()->SetCanPlay(false);
    co_await Grid::Instance()->ClearIngredients(*m_binCenter);
    co_await engine::WaitSeconds{kBinPause};
    LevelManager& level = *LevelManager::Instance();
    level.UseTurn();
    level.SetUsedBin(true);
}

void GameView::OnSettingsButton()
{
    // Only a drag blocks the settings; they open even while play is locked.
    if (LevelManager::Instance()->IsDragging())
        return;
    UIManager::Instance()->OpenViewAdditive("settings");
}

void GameView::OnUpdate()
{
    BringOutBinIfStuck();
}

void GameView::BringOutBinIfStuck()
{
    const PlayerTutorial* tutorial = PlayerData::Part<PlayerTutorial>();
    // The visible bin is what ends this check: once ShowBin has run, every later frame returns
    // here.
    if (!IsOpened() || m_binButton->ActiveSelf() || !tutorial || tutorial->CurrentPhase() != 0 ||
        tutorial->CurrentStepIndex() == kRefusedDropTutorialStep)
        return;
    const LevelManager& level = *LevelManager::Instance();
    // The overlay may not exist yet, and null counts as closed.
    const UIView* overlay = UIManager::Instance()->GetView("tutorial");
    // Once every client is fed the result screen takes over.
    if (!level.CanPlay() || level.IsDragging() || level.ClientsLeft() <= 0 ||
        (overlay && overlay->IsOpened()))
        return;
    const BottomContainer& tray = *BottomContainer::Instance();
    // The tests run from cheap to costly; fitting pieces against the board comes last, as this
    // runs on every update.
    const Grid& grid = *Grid::Instance();
    // Judged on a full tray only: a refill may still bring a piece that fits.
    if (tray.Shapes().size() < tray.Cells().size())
        return;
    // One piece that fits is enough to leave the player alone. An entry whose piece is already
    // gone also puts the verdict off to a later frame.
    for (const engine::Weak<Shape>& piece : tray.Shapes())
        if (!piece || piece->FitsOnBoard(grid))
            return;
    // Comes before the overlay, so the button its message refers to is already active, and so that
    // this message cannot open twice.
    ShowBin();
    UIManager::Instance()->OpenViewAdditive(
        "tutorial", TutorialStep{TutorialRefPos::BIN, TutorialRefPos::TOP, {"Tutorial.NoFit.A"}, false});
}

void GameView::ShowBin()
{
    m_binButton->SetActive(true);
    // The tutorial overlay holds the game's time still while it shows.
    engine::Tweens::PunchScale(m_binButton->Rect(), {kPunch, kPunch, kPunch}, kPunchSeconds, kPunchVibrato,
                               kPunchElasticity)
        .SetUnscaled();
}

// If the bin already came out because the player was stuck, this step only punches it again.
void GameView::OnTutorialStepChanged(std::int32_t phase, std::int32_t step)
{
    if (phase != 0 || step != kBinTutorialStep)
        return;
    ShowBin();
}

// The music flag is not set here but by the OnAppear subscription, so an alert started elsewhere
// counts too.
engine::RoutineHandle GameView::ShowBossAlert()
{
    return m_bossAlertView->Appear();
}

void GameView::OnIngredientEffectApplied(const std::string& ingredientId, IngredientType type,
                                         const std::string& description)
{
    // The cast gives null both when the pool hands out nothing and when the object is of another
    // type; the effect then goes unannounced.
    auto* notice =
        dynamic_cast<IngredientNotification*>(Pool::Instance()->GetObject("ingredient_notification"));
    if (!notice)
        return;
    // Reset first and joined as it stands: setting its place after joining would undo the place
    // the container's layout gives it beside the notices already on screen.
    TransformUtils::Reset(notice->Rect());
    notice->GetObject().SetParent(&m_notificationsContainer->GetObject(), false);
    notice->Setup(ingredientId, type, description);
}

void GameView::UpdateBackgroundColor(ColorTuple color, bool animated)
{
    // A fade still running would go on writing its own colour over the new one, so it is ended in
    // both cases. Only the first colour of the tuple is used on this screen.
    engine::Tweens::Kill(*m_backgroundImage);
    if (animated)
        m_backgroundImage->ColorTo(color.Color1, kBackgroundSeconds);
    else
        m_backgroundImage->SetColor(color.Color1);
}

} // namespace morsel
