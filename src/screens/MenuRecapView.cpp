/*
 * Shows the equipped ingredient of each type as a row, hiding rows whose type has none.
 */
#include "screens/MenuRecapView.h"

#include "engine/core/Object.h"
#include "progress/PlayerMenu.h"
#include "screens/Feedback.h"
#include "screens/cells/MenuCell.h"
#include "screens/cells/Separator.h"

namespace morsel {

void MenuRecapView::OnCreate()
{
    engine::Object& content = GetObject().Get("Content");
    content.GetComponentsInChildren(m_cells, true);
    content.GetComponentsInChildren(m_separators, true);
}

void MenuRecapView::Setup()
{
    const auto& menu = feedback::Player<PlayerMenu>();
    for (MenuCell* cell : m_cells) {
        const auto equipped = menu.GetIngredient(cell->IngredientType());
        cell->GetObject().SetActive(equipped != nullptr);
        if (equipped)
            cell->Setup(equipped);
    }
    // Separator i belongs to row i + 1 and follows its visibility, so the rows must be settled
    // first. With rows 0 and 2 active out of four, only separator 1 shows.
    for (std::size_t i = 0; i < m_separators.size(); ++i)
        m_separators[i]->GetObject().SetActive(i + 1 < m_cells.size() &&
                                               m_cells[i + 1]->GetObject().ActiveSelf());
}

} // namespace morsel
