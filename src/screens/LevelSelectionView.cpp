/*
 * Lists a world's levels as pooled cards and starts the one the player picks. Opening stores the
 * world, reads the saved difficulty and then builds the cards. Switching difficulty saves the
 * choice and rebuilds them. The world and the hard mode flag are shared by these steps, and the
 * setup methods do nothing for the difficulty or the cards without a world.
 */
#include "screens/LevelSelectionView.h"

#include "engine/core/Object.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/DeviceServices.h"
#include "engine/platform/PublisherSdk.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollRect.h"
#include "foundation/content/LevelData.h"
#include "foundation/content/WorldData.h"
#include "foundation/presentation/HapticManager.h"
#include "foundation/presentation/ScrollRectUtils.h"
#include "foundation/presentation/UIManager.h"
#include "foundation/utils/Pool.h"
#include "foundation/utils/TransformUtils.h"
#include "play/LevelManager.h"
#include "progress/PlayerData.h"
#include "progress/PlayerInfo.h"
#include "screens/cells/LevelSelectionCell.h"
#include "screens/widgets/ButtonBinding.h"
#include "screens/widgets/DifficultyButton.h"

namespace morsel {

void LevelSelectionView::Initialize()
{
    engine::Object& root = GetObject();
    m_scrollRect = &root.Get<engine::ScrollRect>("Popup/Scroll View");
    m_scrollContainer = &root.Get("Popup/Scroll View/Viewport/Content");
    m_difficultyCanvasGroup = &root.Get<engine::CanvasGroup>("Popup/DifficultyButton");
    m_difficultyButton = &root.Get<DifficultyButton>("Popup/DifficultyButton");
    m_buttons.push_back(BindButton(root, "Popup/DifficultyButton", [this] { OnDifficultyButtonClick(); }));
    m_buttons.push_back(BindButton(root, "Background", [this] { OnBackgroundClose(); }));
}

void LevelSelectionView::Open(std::any parameters)
{
    UIView::Open(std::move(parameters));
    // The world is held as a plain pointer, so it must outlive its use here. If the parameter is
    // of another type, the world from the previous opening stays.
    if (const auto* world = std::any_cast<const WorldData*>(&Parameters()))
        m_world = *world;
    // Must come before SetupCells, which passes the m_hardMode read here to each card.
    SetupDifficulty();
    SetupCells();
    // The event belongs to the card class, not to one card, so the subscription lasts only while
    // the view is open.
    m_cellExpanded = LevelSelectionCell::OnCellExpanded.Subscribe(
        [this](LevelSelectionCell& cell) { OnCellExpanded(cell); });
}

// The cards stay in m_cells after closing; the next SetupCells returns them to the pool.
void LevelSelectionView::Close()
{
    UIView::Close();
    m_cellExpanded.Reset();
}

void LevelSelectionView::SetupDifficulty()
{
    if (!m_world)
        return;
    // Until the world is complete the switch is dimmed to half opacity and takes no input, yet the
    // saved mode is still read and shown.
    const bool complete = LevelManager::Instance()->IsWorldComplete(*m_world);
    m_difficultyCanvasGroup->SetInteractable(complete);
    m_difficultyCanvasGroup->SetAlpha(complete ? 1.0f : 0.5f);
    m_hardMode = PlayerData::Part<PlayerInfo>()->IsHardModeSelected(m_world->Id);
    m_difficultyButton->Setup(m_hardMode);
}

void LevelSelectionView::OnDifficultyButtonClick()
{
    if (!m_world)
        return;
    // The new mode goes to the player's data and the level manager before the cards are rebuilt,
    // so code that reads either one during the rebuild sees the new value.
    m_hardMode = !m_hardMode;
    PlayerData::Part<PlayerInfo>()->SelectHardMode(m_world->Id, m_hardMode);
    LevelManager::Instance()->SetIsHardMode(m_hardMode);
    m_difficultyButton->Setup(m_hardMode);
    SetupCells();
}

void LevelSelectionView::SetupCells()
{
    // Old cards go back before new ones are taken, so they can be reused and none is listed twice.
    for (LevelSelectionCell* cell : m_cells)
        Pool::Instance()->PoolObject(*cell);
    m_cells.clear();
    if (!m_world)
        return;
    for (const std::shared_ptr<LevelData>& level : m_world->Levels) {
        auto* cell =
            dynamic_cast<LevelSelectionCell*>(Pool::Instance()->GetObject(LevelSelectionCell::c_poolId));
        if (!cell)
            continue;
        cell->GetObject().SetParent(m_scrollContainer, false);
        TransformUtils::Reset(cell->Rect());
        // The callback captures its own shared pointer, which keeps the level alive as long as the
        // card holds the callback.
        std::shared_ptr<const LevelData> shown = level;
        cell->Setup(shown, m_hardMode, [this, shown] { StartLevel(shown); });
        m_cells.push_back(cell);
    }
    // Searching from the end finds the furthest selectable card: if the first two of three
    // qualify, the view snaps to the second. If none qualifies, the scroll is left alone.
    for (auto it = m_cells.rbegin(); it != m_cells.rend(); ++it)
        if ((*it)->IsLatestSelectable()) {
            ScrollRectUtils::SnapTo(*m_scrollRect, (*it)->Rect());
            break;
        }
}

void LevelSelectionView::StartLevel(const std::shared_ptr<const LevelData>& level)
{
    UIManager& views = *UIManager::Instance();
    views.CloseView(Id());
    // The game view receives a raw pointer to the level, without ownership.
    views.OpenView("game", level.get());
    // Without device services the level still starts, and only the reporting is skipped.
    if (engine::DeviceServices* services = engine::DeviceServices::Current()) {
        services->GetAnalytics().LogEvent(engine::Analytics::kLevelStart,
                                          {{std::string(engine::Analytics::kLevelName), level->Id}});
        services->GetPublisherSdk().ReportLevelStarted(level->Id);
    }
}

void LevelSelectionView::OnCellExpanded(LevelSelectionCell& expanded)
{
    // Collapses the other cards, so that at most the announcing one stays expanded.
    for (LevelSelectionCell* cell : m_cells)
        if (cell != &expanded)
            cell->Expand(false, false);
}

void LevelSelectionView::OnBackgroundClose()
{
    UIManager::Instance()->CloseView(Id());
    if (HapticManager* haptics = HapticManager::Instance())
        haptics->HapticSelection();
}

} // namespace morsel
