#include "screens/cells/IngredientSelectionCell.h"

#include "engine/core/Object.h"
#include "foundation/content/IngredientData.h"
#include "progress/PlayerCollection.h"
#include "progress/PlayerMenu.h"
#include "screens/Feedback.h"

namespace morsel {

void IngredientSelectionCell::OnCreate()
{
    m_portrait.Find(GetObject(), [this] { OnButton(); });
    m_selectionHighlight = &GetObject().Get("Highlight");
}

void IngredientSelectionCell::Setup(std::shared_ptr<const IngredientData> ingredient)
{
    m_ingredient = std::move(ingredient);
    if (!m_ingredient)
        return;
    m_portrait.Show(*m_ingredient);
    Refresh();
}

void IngredientSelectionCell::Refresh()
{
    if (!m_ingredient)
        return;
    const auto& menu = feedback::Player<PlayerMenu>();
    const auto equipped = menu.GetIngredient(m_ingredient->Type);
    m_selectionHighlight->SetActive(equipped && equipped->Id == m_ingredient->Id);
    const int level = feedback::Player<PlayerCollection>().GetIngredientLevel(m_ingredient->Id);
    m_portrait.ShowLevel(level > 1, level);
    m_portrait.ShowNew(HasId(menu.NewIngredients(), m_ingredient->Id));
}

void IngredientSelectionCell::OnButton()
{
    if (m_ingredient && m_portrait.OpenDetails(m_ingredient))
        feedback::Player<PlayerMenu>().RemoveNewIngredient(m_ingredient->Id);
}

} // namespace morsel
