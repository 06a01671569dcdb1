/*
 * Shows how an ingredient stands in the player's menu. The highlight and the new mark come from
 * the menu, while the level comes from the collection.
 */
#include "screens/cells/IngredientSelectionCell.h"

#include "engine/core/Object.h"
#include "foundation/content/IngredientData.h"
#include "progress/PlayerCollection.h"
#include "progress/PlayerMenu.h"
#include "screens/Feedback.h"

namespace morsel {

void IngredientSelectionCell::OnCreate()
{
    IngredientCell::OnCreate();
    m_selectionHighlight = &GetObject().Get("Highlight");
}

void IngredientSelectionCell::Refresh()
{
    const auto& ingredient = Ingredient();
    if (!ingredient)
        return;
    const auto& menu = feedback::Player<PlayerMenu>();
    const auto equipped = menu.GetIngredient(ingredient->Type);
    // Compared by Id with what the menu holds for the same type; an empty place gives no
    // highlight.
    m_selectionHighlight->SetActive(equipped && equipped->Id == ingredient->Id);
    const int level = feedback::Player<PlayerCollection>().GetIngredientLevel(ingredient->Id);
    ShowLevel(level > 1, level);
    ShowNew(HasId(menu.NewIngredients(), ingredient->Id));
}

void IngredientSelectionCell::OnButton()
{
    // The Ingredient() test comes first, so an empty cell opens no popup.
    if (Ingredient() && OpenDetails())
        feedback::Player<PlayerMenu>().RemoveNewIngredient(Ingredient()->Id);
}

} // namespace morsel
