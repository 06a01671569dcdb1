#pragma once

#include "screens/CollectionTabView.h"

#include <vector>

namespace engine {
class ScrollRect;
class VerticalLayoutGroup;
} // namespace engine

namespace morsel {

class Gauge;
class IngredientsGrid;

// The collection's ingredients: one titled grid per ingredient type, with separators between
// them, and the share owned.
//
// Children: those of a tab, "Content/Scroll View" (a scroll view) whose "Viewport/Content"
// has a vertical layout, and "Content/CompletionGauge".
class IngredientsTabView final : public CollectionTabView
{
public:
    IngredientsTabView() = default;
    IngredientsTabView(const IngredientsTabView& other) : CollectionTabView(other) {}

    void OnCreate() override;
    void Setup() override;
    void Refresh() override;

private:
    engine::ScrollRect* m_scrollView = nullptr;
    std::vector<IngredientsGrid*> m_grids;
    Gauge* m_completionGauge = nullptr;
    engine::VerticalLayoutGroup* m_contentLayoutGroup = nullptr;
};

} // namespace morsel
