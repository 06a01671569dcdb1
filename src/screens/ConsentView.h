#pragma once

#include "engine/core/Event.h"
#include "foundation/presentation/UIView.h"

#include <vector>

namespace morsel {

// Asks the player's consent to analytics, records the answer ("SawGDPR", "AcceptedGDPR") and
// switches collection to it. The publisher's privacy screen serves in its place: nothing opens
// it.
//
// Children: the buttons "Popup/AcceptButton" and "Popup/DeclineButton".
class ConsentView : public UIView
{
public:
    ConsentView() = default;
    ConsentView(const ConsentView& other) : UIView(other) {}

    void Initialize() override;
    void OnAnswer(bool accepted);

private:
    std::vector<engine::Subscription> m_buttons;
};

} // namespace morsel
