#pragma once

#include "engine/core/Event.h"
#include "foundation/presentation/UIView.h"

#include <vector>

namespace engine {
class Button;
class CanvasGroup;
} // namespace engine

namespace morsel {

class WorldSelectionCarousel;

// Every world as a card in a carousel with side arrows. Tapping an unlocked world chooses it.
// Right after a world was finished it opens guided: only that world's gift reacts, and claiming
// it moves the choice on and glides to the world it unlocked.
//
// Children: "Background" (the closing shade, a button), "Popup/CloseButton" (a button),
// "Popup/Content/Carousel", and
// "Popup/ButtonsContainer" (a group) with the buttons "LeftButton" and "RightButton" (groups).
class WorldSelectionView : public UIView
{
public:
    WorldSelectionView() = default;
    WorldSelectionView(const WorldSelectionView& other) : UIView(other) {}

    void Initialize() override;
    void Open(std::any parameters) override;
    void Close() override;

    void ActiveCellChanged(int cellIndex);
    void OnRewardClaimed();
    void OnRewardViewClosed();
    void UpdateSideButtons(int activeCellIndex, bool animated);
    void OnLeftButton();
    void OnRightButton();
    void OnBackgroundClose();

private:
    void SetGuided(bool guided);
    // Arrows, dragging and the ways out.
    void AllowBrowsing(bool allowed);
    // The world just finished has a gift still to claim.
    bool HasGiftToClaim() const;

    engine::Button* m_backgroundButton = nullptr;
    engine::Button* m_closeButton = nullptr;
    WorldSelectionCarousel* m_carousel = nullptr;
    engine::CanvasGroup* m_buttonsContainer = nullptr;
    engine::CanvasGroup* m_leftButtonCanvasGroup = nullptr;
    engine::CanvasGroup* m_rightButtonCanvasGroup = nullptr;
    bool m_haptics = true;
    bool m_claimedWorldReward = false;
    engine::Subscription m_cellChanged;
    engine::Subscription m_rewardClaimed;
    engine::Subscription m_rewardViewClosed;
    std::vector<engine::Subscription> m_buttons;
};

} // namespace morsel
