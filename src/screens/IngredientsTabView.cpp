/*
 * Builds a section for each ingredient type from pooled widgets, then keeps the grids, the
 * completion gauge and the tab's badge up to date. OnCreate finds the layout that Setup fills, and
 * Setup collects the grids that Refresh walks through, so they must run in that order.
 */
#include "screens/IngredientsTabView.h"

#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "foundation/utils/Pool.h"
#include "foundation/utils/TransformUtils.h"
#include "play/IngredientManager.h"
#include "progress/PlayerCollection.h"
#include "screens/Feedback.h"
#include "screens/cells/IngredientsGrid.h"
#include "screens/cells/IngredientsTitle.h"
#include "screens/cells/Separator.h"
#include "screens/widgets/Gauge.h"

namespace morsel {
namespace {

constexpr IngredientType kSections[] = {IngredientType::CEREAL, IngredientType::PLANT, IngredientType::MEAT,
                                        IngredientType::DAIRY, IngredientType::CONFECTION};

// The pool hands back an object that may not be a T, in which case the result is null and nothing
// is attached. The transform is reset after the parent is set, so that it starts clean under the
// new parent.
template <typename T> T* Take(const char* poolId, engine::Object& parent)
{
    auto* taken = dynamic_cast<T*>(Pool::Instance()->GetObject(poolId));
    if (taken) {
        taken->GetObject().SetParent(&parent, false);
        TransformUtils::Reset(taken->Rect());
    }
    return taken;
}

} // namespace

void IngredientsTabView::OnCreate()
{
    CollectionTabView::OnCreate();
    m_scrollView = &GetObject().Get<engine::ScrollRect>("Content/Scroll View");
    m_completionGauge = &GetObject().Get<Gauge>("Content/CompletionGauge");
    m_contentLayoutGroup =
        &GetObject().Get<engine::VerticalLayoutGroup>("Content/Scroll View/Viewport/Content");
}

// Appends to m_grids without emptying it, so it expects to run once per tab. The order of
// kSections is the order on screen.
void IngredientsTabView::Setup()
{
    engine::Object& content = m_contentLayoutGroup->GetObject();
    for (IngredientType type : kSections) {
        if (auto* title = Take<IngredientsTitle>(IngredientsTitle::c_poolId, content))
            title->Setup(type);
        if (auto* grid = Take<IngredientsGrid>(IngredientsGrid::c_poolId, content)) {
            grid->Setup(type, *m_contentLayoutGroup);
            m_grids.push_back(grid);
        }
        // Separators go between sections only: five types give four separators, with none after
        // CONFECTION.
        if (type != kSections[std::size(kSections) - 1])
            Take<Separator>(Separator::c_poolId, content);
    }
}

void IngredientsTabView::Refresh()
{
    // The badge shows only while another tab is selected and new ingredients are waiting.
    Notification().SetActive(!IsSelected() && !feedback::Player<PlayerCollection>().NewIngredients().empty());
    for (IngredientsGrid* grid : m_grids)
        grid->Refresh();
    m_completionGauge->SetValue(IngredientManager::Instance()->GetCompletion(), true);
    m_scrollView->SetVerticalNormalizedPosition(1);
}

} // namespace morsel
