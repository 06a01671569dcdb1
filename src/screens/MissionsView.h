#pragma once

#include "engine/core/Event.h"
#include "foundation/presentation/UIView.h"

#include <vector>

namespace engine {
class Label;
} // namespace engine

namespace morsel {

class MissionCell;

// The "missions" popup: the current missions, their gifts once complete, the countdown to
// the next ones on the first free row, and a paid refresh of them all.
//
// Children: "Popup/Content/MissionContainer" (one mission row per slot),
// "Popup/RefreshButton" with "Text", "Background" (the button that closes).
class MissionsView final : public UIView
{
public:
    MissionsView() = default;
    MissionsView(const MissionsView& other) : UIView(other) {}

    void Initialize() override;
    void Open(std::any parameters) override;
    void Close() override;

    void Refresh();
    void OnMissionComplete(MissionCell* cell);
    void OnRefreshButton();
    void OnBackgroundClose();

    const std::vector<MissionCell*>& Cells() const { return m_missionCells; }

private:
    void RefreshMissions();

    std::vector<MissionCell*> m_missionCells;
    engine::Label* m_refreshText = nullptr;
    engine::Subscription m_missionComplete;
    engine::Subscription m_refreshClick;
    engine::Subscription m_backgroundClick;
    engine::Subscription m_closeClick;
};

} // namespace morsel
