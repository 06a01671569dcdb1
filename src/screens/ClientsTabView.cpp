/*
 * Builds a grid of pooled client cells and keeps it current. Setup sizes the grid and fills
 * m_cells once, and Refresh then goes over the same cells at each opening. At the first opening
 * Refresh runs before Setup, so it finds no cells and only updates the mark, gauge and scroll
 * position.
 */
#include "screens/ClientsTabView.h"

#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "foundation/utils/Pool.h"
#include "foundation/utils/TransformUtils.h"
#include "play/ClientManager.h"
#include "progress/PlayerCollection.h"
#include "screens/Feedback.h"
#include "screens/cells/ClientProfileCell.h"
#include "screens/widgets/Gauge.h"

namespace morsel {

void ClientsTabView::OnCreate()
{
    CollectionTabView::OnCreate();
    m_scrollView = &GetObject().Get<engine::ScrollRect>("Content/Scroll View");
    m_grid = &GetObject().Get<engine::GridLayoutGroup>("Content/Scroll View/Viewport/Content");
    m_completionGauge = &GetObject().Get<Gauge>("Content/CompletionGauge");
}

void ClientsTabView::Setup()
{
    const int columns = std::max(1, m_grid->ConstraintCount());
    const engine::Padding& padding = m_grid->GetPadding();
    // Shares the width left after padding and gaps: 960 wide with 20 of padding each side, spacing
    // 10 and 3 columns gives (960 - 40 - 20) / 3 = 300. At least one column is assumed, which
    // keeps the division valid.
    const float side = (m_grid->Rect().Size().x - padding.left - padding.right -
                        m_grid->Spacing().x * static_cast<float>(columns - 1)) /
                       static_cast<float>(columns);
    m_grid->SetCellSize({side, side});
    for (const auto& client : ClientManager::Instance()->AllClients()) {
        auto* cell = dynamic_cast<ClientProfileCell*>(Pool::Instance()->GetObject("collection_client_cell"));
        if (!cell)
            continue;
        cell->GetObject().SetParent(&m_grid->GetObject(), false);
        TransformUtils::Reset(cell->Rect());
        cell->Setup(client, false);
        m_cells.push_back(cell);
    }
}

void ClientsTabView::Refresh()
{
    Notification().SetActive(!IsSelected() && !feedback::Player<PlayerCollection>().NewClientCards().empty());
    for (ClientProfileCell* cell : m_cells)
        cell->Refresh();
    m_completionGauge->SetValue(ClientManager::Instance()->GetCompletion(), true);
    m_scrollView->SetVerticalNormalizedPosition(1);
}

} // namespace morsel
