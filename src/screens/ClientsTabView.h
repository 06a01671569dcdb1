#pragma once

#include "screens/CollectionTabView.h"

#include <vector>

namespace engine {
class GridLayoutGroup;
class ScrollRect;
} // namespace engine

namespace morsel {

class ClientProfileCell;
class Gauge;

// The collection's clients: every client of the catalog as a square cell, and the share met.
//
// Children: those of a tab, "Content/Scroll View" (a scroll view) whose
// "Viewport/Content" has a grid layout, and "Content/CompletionGauge".
class ClientsTabView final : public CollectionTabView
{
public:
    ClientsTabView() = default;
    ClientsTabView(const ClientsTabView& other) : CollectionTabView(other) {}

    void OnCreate() override;
    void Setup() override;
    void Refresh() override;

private:
    engine::ScrollRect* m_scrollView = nullptr;
    engine::GridLayoutGroup* m_grid = nullptr;
    Gauge* m_completionGauge = nullptr;
    std::vector<ClientProfileCell*> m_cells;
};

} // namespace morsel
