/*
 * Lets the player browse the worlds in a carousel and leads them through claiming a finished
 * world's reward. Open fills the carousel, scrolls to the selected world and enters a guided state
 * when the tutorial's WorldChanged flag is set, with arrows hidden and dragging and closing
 * switched off. OnRewardClaimed then updates the player's progress and sets m_claimedWorldReward,
 * and OnRewardViewClosed reads that flag to move the carousel on or give browsing back. Index
 * changes from the carousel keep the arrows in step, and the event subscriptions last from Open to
 * Close.
 */
#include "screens/WorldSelectionView.h"

#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/content/WorldData.h"
#include "foundation/presentation/HapticManager.h"
#include "foundation/presentation/UIManager.h"
#include "play/LevelManager.h"
#include "progress/PlayerData.h"
#include "progress/PlayerInfo.h"
#include "progress/PlayerRewards.h"
#include "progress/PlayerTutorial.h"
#include "screens/RewardView.h"
#include "screens/widgets/ButtonBinding.h"
#include "screens/widgets/WorldSelectionCarousel.h"

#include <algorithm>

namespace morsel {
namespace {

constexpr float kScrollSeconds = 0.2f;
constexpr float kGuidedScrollSeconds = 0.5f;
constexpr float kArrowFadeSeconds = 0.1f;
constexpr float kArrowsBackSeconds = 0.2f;

int WorldCount()
{
    return static_cast<int>(LevelManager::Instance()->Worlds().size());
}

void FadeArrow(engine::CanvasGroup& group, float alpha, bool animated)
{
    if (animated)
        group.FadeTo(alpha, kArrowFadeSeconds);
    else
        group.SetAlpha(alpha);
}

} // namespace

void WorldSelectionView::Initialize()
{
    engine::Object& root = GetObject();
    m_backgroundButton = &root.Get<engine::Button>("Background");
    m_closeButton = &root.Get<engine::Button>("Popup/CloseButton");
    m_carousel = &root.Get<WorldSelectionCarousel>("Popup/Content/Carousel");
    m_buttonsContainer = &root.Get<engine::CanvasGroup>("Popup/ButtonsContainer");
    m_leftButtonCanvasGroup = &root.Get<engine::CanvasGroup>("Popup/ButtonsContainer/LeftButton");
    m_rightButtonCanvasGroup = &root.Get<engine::CanvasGroup>("Popup/ButtonsContainer/RightButton");
    m_buttons.push_back(BindButton(root, "Background", [this] { OnBackgroundClose(); }));
    m_buttons.push_back(BindButton(root, "Popup/CloseButton", [this] { OnBackgroundClose(); }));
    m_buttons.push_back(BindButton(root, "Popup/ButtonsContainer/LeftButton", [this] { OnLeftButton(); }));
    m_buttons.push_back(BindButton(root, "Popup/ButtonsContainer/RightButton", [this] { OnRightButton(); }));
}

void WorldSelectionView::Open(std::any parameters)
{
    UIView::Open(std::move(parameters));
    const LevelManager& levels = *LevelManager::Instance();
    m_carousel->Setup(levels.Worlds());
    // Setup comes first so that the carousel has its worlds before it is asked to scroll. The
    // callback sets the arrows without a fade, so they are right even if no index change is
    // reported.
    m_carousel->ScrollTo(PlayerData::Part<PlayerInfo>()->SelectedWorldIndex(), kScrollSeconds,
                         [this] { UpdateSideButtons(m_carousel->CurrentIndex(), false); });
    auto* tutorial = PlayerData::Part<PlayerTutorial>();
    // A world finished with nothing to claim (claimed already, or a level renamed since) has
    // no way through the guided state: it is over.
    if (tutorial->WorldChanged() && !HasGiftToClaim()) {
        tutorial->SetWorldChanged(false);
        tutorial->Save();
    }
    // The flag is read again here because the block above may just have cleared it.
    SetGuided(tutorial->WorldChanged());
    // A claim remembered from an earlier showing must not steer this one.
    m_claimedWorldReward = false;
    m_cellChanged = m_carousel->OnIndexChanged.Subscribe([this](int index) { ActiveCellChanged(index); });
    m_rewardClaimed = RewardView::OnRewardClaimed.Subscribe([this] { OnRewardClaimed(); });
    m_rewardViewClosed = RewardView::OnRewardViewClosed.Subscribe([this] { OnRewardViewClosed(); });
}

void WorldSelectionView::Close()
{
    UIView::Close();
    // Without these resets, rewards claimed while the view is closed would still change the
    // selected world and move the carousel.
    m_cellChanged.Reset();
    m_rewardClaimed.Reset();
    m_rewardViewClosed.Reset();
}

bool WorldSelectionView::HasGiftToClaim() const
{
    const LevelManager& levels = *LevelManager::Instance();
    const auto& worlds = levels.Worlds();
    const int index = PlayerData::Part<PlayerInfo>()->SelectedWorldIndex();
    // An index outside the list means there is no world to check, so no gift. It also keeps a
    // negative index from turning into a huge one in the cast below.
    if (index < 0 || index >= static_cast<int>(worlds.size()))
        return false;
    const WorldData& world = *worlds[static_cast<std::size_t>(index)];
    const auto& completed = PlayerData::Part<PlayerInfo>()->CompletedLevels();
    // Levels are matched by id, so with levels A and B, completing A alone is not enough. all_of
    // is true for an empty list, so a world without levels counts as finished.
    const bool finished = std::ranges::all_of(world.Levels, [&](const auto& level) {
        return std::ranges::find(completed, level->Id) != completed.end();
    });
    const auto& claimed = PlayerData::Part<PlayerRewards>()->WorldRewards();
    return levels.IsWorldUnlocked(world) && finished && std::ranges::find(claimed, world.Id) == claimed.end();
}

void WorldSelectionView::SetGuided(bool guided)
{
    // The alpha goes on the container and not on the arrows, whose own alphas UpdateSideButtons
    // keeps setting as the index changes.
    m_buttonsContainer->SetAlpha(guided ? 0.0f : 1.0f);
    AllowBrowsing(!guided);
}

// The close button goes with the background close: while guided it would be a dead button.
void WorldSelectionView::AllowBrowsing(bool allowed)
{
    m_buttonsContainer->SetInteractable(allowed);
    m_carousel->SetDragEnabled(allowed);
    m_backgroundButton->SetInteractable(allowed);
    m_closeButton->SetInteractable(allowed);
    m_closeButton->GetObject().SetActive(allowed);
}

// An arrow press leaves m_haptics false, so the index change it causes passes without a tick here.
// That same change sets the flag to true again, and the next one, from a drag for example, does
// tick.
void WorldSelectionView::ActiveCellChanged(int cellIndex)
{
    UpdateSideButtons(cellIndex, true);
    if (m_haptics) {
        if (HapticManager* haptics = HapticManager::Instance())
            haptics->HapticSelection();
    } else {
        m_haptics = true;
    }
}

// With 3 worlds, index 0 offers only the right arrow, 1 offers both and 2 only the left; a single
// world offers neither. The arrow at an end is made non-interactable as well as faded, which keeps
// its handler from asking for index -1 or 3.
void WorldSelectionView::UpdateSideButtons(int activeCellIndex, bool animated)
{
    const bool left = activeCellIndex > 0;
    const bool right = activeCellIndex < WorldCount() - 1;
    m_leftButtonCanvasGroup->SetInteractable(left);
    m_rightButtonCanvasGroup->SetInteractable(right);
    FadeArrow(*m_leftButtonCanvasGroup, left ? 1.0f : 0.0f, animated);
    FadeArrow(*m_rightButtonCanvasGroup, right ? 1.0f : 0.0f, animated);
}

void WorldSelectionView::OnLeftButton()
{
    // Cleared before the scroll starts, because ActiveCellChanged reads it when the index changes.
    m_haptics = false;
    m_carousel->ScrollTo(m_carousel->CurrentIndex() - 1, kScrollSeconds);
}

void WorldSelectionView::OnRightButton()
{
    m_haptics = false;
    m_carousel->ScrollTo(m_carousel->CurrentIndex() + 1, kScrollSeconds);
}

void WorldSelectionView::OnBackgroundClose()
{
    UIManager::Instance()->CloseView(Id());
    if (HapticManager* haptics = HapticManager::Instance())
        haptics->HapticSelection();
}

void WorldSelectionView::OnRewardClaimed()
{
    auto* tutorial = PlayerData::Part<PlayerTutorial>();
    // A reward claimed while no world change is pending leaves the selection and the carousel
    // alone.
    if (!tutorial->WorldChanged())
        return;
    PlayerInfo& info = *PlayerData::Part<PlayerInfo>();
    // LastWorldIndex can reach the number of worlds once there is no further one, and min keeps
    // the selection on a real world. With 5 worlds, 5 becomes 4 while 3 stays 3.
    info.SetSelectedWorldIndex(std::min(info.LastWorldIndex(), WorldCount() - 1));
    tutorial->SetWorldChanged(false);
    tutorial->Save();
    // The carousel does not move yet: this flag carries the claim over to OnRewardViewClosed,
    // which does the scrolling.
    m_claimedWorldReward = true;
}

void WorldSelectionView::OnRewardViewClosed()
{
    if (!m_claimedWorldReward)
        return;
    const int last = PlayerData::Part<PlayerInfo>()->LastWorldIndex();
    // While there is a further world the carousel scrolls to it and browsing stays as it was. Past
    // the last one there is nowhere to lead the player, so the arrows fade back in and browsing is
    // allowed again.
    if (last < WorldCount()) {
        m_carousel->ScrollTo(last, kGuidedScrollSeconds);
    } else {
        m_buttonsContainer->FadeTo(1, kArrowsBackSeconds);
        AllowBrowsing(true);
    }
    // Cleared so that closing another reward view later does not repeat the move.
    m_claimedWorldReward = false;
}

} // namespace morsel
