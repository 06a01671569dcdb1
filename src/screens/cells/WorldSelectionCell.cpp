/*
 * Draws a world's card and handles its taps, its marker and its pose in the carousel. Refresh
 * pulls the lock, the progress and the reward state from the level manager and the player's data.
 * A choice goes out through OnSelection to the level manager and comes back to enabled cards as
 * its change event, on which OnWorldChanged animates the marker. OnCreate has to come first, and
 * Refresh needs a real world and a running level manager.
 */
#include "screens/cells/WorldSelectionCell.h"

#include "engine/core/Object.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/content/WorldData.h"
#include "foundation/presentation/AddressableImage.h"
#include "foundation/presentation/HapticManager.h"
#include "foundation/presentation/UIBouncingScale.h"
#include "foundation/presentation/UIManager.h"
#include "play/LevelManager.h"
#include "progress/PlayerData.h"
#include "progress/PlayerInfo.h"
#include "progress/PlayerRewards.h"
#include "progress/PlayerTutorial.h"
#include "screens/widgets/Gauge.h"
#include "screens/widgets/Gift.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

namespace morsel {
namespace {

constexpr float kMarkerSeconds = 0.1f;
constexpr float kMarkerFarScale = 3;
constexpr float kLeanDegrees = 30;
constexpr float kShrink = 0.2f;

void Selection()
{
    if (HapticManager* haptics = HapticManager::Instance())
        haptics->HapticSelection();
}

bool Contains(const std::vector<std::string>& ids, const std::string& id)
{
    return std::ranges::find(ids, id) != ids.end();
}

} // namespace

void WorldSelectionCell::OnCreate()
{
    engine::Object& card = GetObject();
    m_worldImage = &card.Get<AddressableImage>("WorldImage");
    // The same object as the line above, but its image component, which does the greyscale.
    m_worldImageEffect = &card.Get<engine::Image>("WorldImage");
    m_text = &card.Get<engine::Label>("Text");
    m_worldButton = &card.Require<engine::Button>();
    m_rewardGift = &card.Get<Gift>("RewardButton");
    m_lockImage = &card.Get("LockImage");
    m_locationImage = &card.Get<engine::Image>("LocationImage");
    m_locationImageBounce = &card.Get<UIBouncingScale>("LocationImage");
    m_completionGauge = &card.Get<Gauge>("CompletionGauge");
    m_selectionClick = m_worldButton->OnClick.Subscribe([this] { OnSelection(); });
    m_rewardClick =
        card.Get<engine::Button>("RewardButton").OnClick.Subscribe([this] { OnGetRewardButton(); });
}

void WorldSelectionCell::OnEnable()
{
    // Listens while enabled; a card that was off catches up on the marker at its next Refresh.
    if (LevelManager* levels = LevelManager::Instance())
        m_worldChanged = levels->OnWorldChanged().Subscribe(
            [this](const std::shared_ptr<const WorldData>& world) { OnWorldChanged(world); });
}

void WorldSelectionCell::OnDisable()
{
    m_worldChanged.Reset();
}

void WorldSelectionCell::Refresh(const std::shared_ptr<const WorldData>& world)
{
    m_world = world;
    m_worldImage->Setup(world->Id, AddressableType::WORLD_MIN);
    m_text->SetText(world->Name);
    const LevelManager& levels = *LevelManager::Instance();
    const bool unlocked = levels.IsWorldUnlocked(*world);
    m_worldButton->SetInteractable(unlocked);
    m_worldImageEffect->SetGreyscale(!unlocked);
    m_lockImage->SetActive(!unlocked);

    const auto& completed = PlayerData::Part<PlayerInfo>()->CompletedLevels();
    // Counts the world's levels, not the player's ids, so levels of other worlds and repeated ids
    // don't raise the number.
    const auto done = std::ranges::count_if(
        world->Levels, [&](const auto& level) { return Contains(completed, level->Id); });
    const auto count = world->Levels.size();
    // 3 of 4 levels give 0.75. A world without levels counts as finished, which also avoids
    // dividing by zero.
    const double ratio = count == 0 ? 1.0 : static_cast<double>(done) / static_cast<double>(count);
    m_completionGauge->GetObject().SetActive(ratio < 1 && unlocked);
    m_completionGauge->SetValue(static_cast<float>(done), static_cast<float>(count), false, true);
    // Gauge and gift exclude each other, and a locked world shows neither.
    const bool gift = ratio >= 1 && unlocked;
    m_rewardGift->GetObject().SetActive(gift);
    if (gift)
        m_rewardGift->SetOpen(Contains(PlayerData::Part<PlayerRewards>()->WorldRewards(), world->Id));
    EnableLocationImage(levels.CurrentWorld() == world, false);
}

void WorldSelectionCell::OnPositionUpdated(float position)
{
    // Maps a position from 0 to 1 onto -1 to 1, with 0 in the middle: 0.75 gives q = 0.5, a 15
    // degree lean and a scale of 0.9.
    const float q = 2 * position - 1;
    // The lean is absolute: whatever turns the carousel, the card turns by -q x 30 on screen.
    const glm::quat screen = glm::angleAxis(glm::radians(q * kLeanDegrees), glm::vec3(0, 0, -1));
    engine::Object* parent = GetObject().Parent();
    const glm::quat parentRotation = parent ? parent->Rect().Rotation() : glm::quat(1, 0, 0, 0);
    // Undoing the parent's rotation first leaves exactly the screen rotation once the parent's is
    // applied on top.
    Rect().SetLocalRotation(glm::inverse(parentRotation) * screen);
    Rect().SetLocalScale(glm::vec3(1 - kShrink * std::abs(q)));
}

void WorldSelectionCell::EnableLocationImage(bool enable, bool animated)
{
    const float alpha = enable ? 1.0f : 0.0f;
    const float scale = enable ? 1.0f : kMarkerFarScale;
    // Stops a move still running, or it would go on writing the colour and scale set below.
    if (engine::Sequence* running = m_locationSequence.Get())
        running->Kill();
    if (!animated) {
        m_locationImage->SetColor({1, 1, 1, alpha});
        m_locationImage->Rect().SetLocalScale(glm::vec3(scale));
        m_locationImageBounce->SetEnabled(enable);
        return;
    }
    // The chosen world's marker drops in from far above; the last one grows and fades out.
    m_locationImage->SetColor({1, 1, 1, enable ? 0.0f : 1.0f});
    m_locationImage->Rect().SetLocalScale(glm::vec3(enable ? kMarkerFarScale : 1.0f));
    // The bounce stops before the marker leaves and, on the way in, is enabled once the tween has
    // ended.
    if (!enable)
        m_locationImageBounce->SetEnabled(false);
    engine::Sequence& move = engine::Tweens::CreateSequence();
    move.Join(m_locationImage->FadeTo(alpha, kMarkerSeconds))
        .Join(engine::Tweens::ScaleTo(m_locationImage->Rect(), scale, kMarkerSeconds));
    // Ties the sequence to this card, whose members its completion callback uses.
    move.SetLink(*this);
    if (enable)
        move.OnComplete([this] { m_locationImageBounce->SetEnabled(true); });
    m_locationSequence = &move;
}

void WorldSelectionCell::OnWorldChanged(const std::shared_ptr<const WorldData>& world)
{
    // Compares pointers, so the world has to be the same object that Refresh was given, not an
    // equal copy.
    EnableLocationImage(world == m_world, true);
}

void WorldSelectionCell::OnSelection()
{
    const auto* tutorial = PlayerData::Part<PlayerTutorial>();
    // A tutorial whose WorldChanged is true blocks the choice; a missing tutorial part doesn't.
    if (!m_world || (tutorial && tutorial->WorldChanged()))
        return;
    LevelManager::Instance()->SetCurrentWorld(*m_world);
    UIManager::Instance()->CloseView("world_selection");
    Selection();
}

void WorldSelectionCell::OnGetRewardButton()
{
    if (!m_world)
        return;
    PlayerData::Part<PlayerRewards>()->GetWorldReward(*m_world);
    m_rewardGift->SetOpen(true);
    Selection();
}

} // namespace morsel
