#pragma once

#include "engine/core/Event.h"
#include "foundation/presentation/UIView.h"

#include <vector>

namespace morsel {

class CollectionTabView;

// The "collection" popup: the clients and the ingredients on two overlapping tabs. The tabs
// are built the first time it is shown and refreshed at every opening; closing it clears
// every new mark of the collection.
//
// Children: "Popup/TabViews" (the tabs, in order: the last is shown first), "Background"
// (the button that closes).
class CollectionView final : public UIView
{
public:
    CollectionView() = default;
    CollectionView(const CollectionView& other) : UIView(other) {}

    void Initialize() override;
    void OnStart() override;
    void Open(std::any parameters) override;
    void Close() override;

    void OnTabViewSelected(CollectionTabView* view);
    void OnBackgroundClose();

private:
    std::vector<CollectionTabView*> m_tabViews;
    engine::Subscription m_tabSelected;
    engine::Subscription m_background;
    engine::Subscription m_closeClick;
};

} // namespace morsel
