#pragma once

#include "engine/core/Event.h"
#include "foundation/content/RewardTypeUtils.h"
#include "foundation/presentation/UIView.h"

#include <vector>

namespace morsel {

// The upgrades: the two larger boards and the crystal ball, each with the world whose reward
// grants it and a mark once owned.
//
// Children: "Popup/Grid1", "Popup/Grid2" and "Popup/CrystalBall", each with "Picture" (an
// addressable image), "Title", "Description", "World" and "Owned"; the buttons "Background"
// and "Popup/CloseButton".
class UpgradesView : public UIView
{
public:
    UpgradesView() = default;
    UpgradesView(const UpgradesView& other) : UIView(other) {}

    void Initialize() override;
    void Open(std::any parameters) override;
    void Close() override;

private:
    struct Row
    {
        UpgradeType upgrade;
        engine::Object* object;
    };
    void ShowRow(const Row& row) const;

    std::vector<Row> m_rows;
    std::vector<engine::Subscription> m_buttons;
};

} // namespace morsel
