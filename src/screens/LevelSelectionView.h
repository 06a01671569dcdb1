#pragma once

#include "engine/core/Event.h"
#include "foundation/presentation/UIView.h"

#include <memory>
#include <vector>

namespace engine {
class CanvasGroup;
class ScrollRect;
} // namespace engine

namespace morsel {

class DifficultyButton;
class LevelSelectionCell;
struct LevelData;
struct WorldData;

// The levels of one world as a scroll of cards, one of them expanded, with the switch between
// the normal and the hard mode once the world is complete. Opened with the world to show.
//
// Children: "Popup/Scroll View" (a scroll view) with "Viewport/Content", the parent of the
// cards; "Popup/DifficultyButton" (a group, a button and the difficulty switch);
// "Background" (the closing shade, a button).
class LevelSelectionView : public UIView
{
public:
    LevelSelectionView() = default;
    LevelSelectionView(const LevelSelectionView& other) : UIView(other) {}

    void Initialize() override;
    void Open(std::any parameters) override;
    void Close() override;

    void SetupDifficulty();
    void SetupCells();
    void OnCellExpanded(LevelSelectionCell& cell);
    void OnDifficultyButtonClick();
    void OnBackgroundClose();

    const std::vector<LevelSelectionCell*>& Cells() const { return m_cells; }

private:
    void StartLevel(const std::shared_ptr<const LevelData>& level);

    engine::ScrollRect* m_scrollRect = nullptr;
    engine::Object* m_scrollContainer = nullptr;
    const WorldData* m_world = nullptr;
    std::vector<LevelSelectionCell*> m_cells;
    bool m_hardMode = false;
    engine::CanvasGroup* m_difficultyCanvasGroup = nullptr;
    DifficultyButton* m_difficultyButton = nullptr;
    engine::Subscription m_cellExpanded;
    std::vector<engine::Subscription> m_buttons;
};

} // namespace morsel
