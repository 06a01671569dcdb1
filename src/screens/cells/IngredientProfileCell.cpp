/*
 * Adds the collection's view of ownership to the shared ingredient cell. After the base Setup has
 * drawn the picture, Refresh compares the ingredient with the player's collection and sets tint,
 * unknown text, badge and new mark.
 */
#include "screens/cells/IngredientProfileCell.h"

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "foundation/content/IngredientData.h"
#include "progress/PlayerCollection.h"
#include "screens/Feedback.h"

namespace morsel {
namespace {

constexpr glm::vec4 kShown{1, 1, 1, 1};
constexpr glm::vec4 kSilhouette{0, 0, 0, 1};

} // namespace

void IngredientProfileCell::OnCreate()
{
    IngredientCell::OnCreate();
    m_unknownText = &GetObject().Get("UnknownText");
}

void IngredientProfileCell::Refresh()
{
    const auto& ingredient = Ingredient();
    if (!ingredient)
        return;
    // Obstacles skip the ownership test: they appear in full colour with no badge.
    if (ingredient->IsObstacle) {
        Picture().SetColor(kShown);
        m_unknownText->SetActive(false);
        ShowLevel(false, 0);
        return;
    }
    const auto& collection = feedback::Player<PlayerCollection>();
    const bool owned = collection.HasIngredient(ingredient->Id);
    const int level = collection.GetIngredientLevel(ingredient->Id);
    Picture().SetColor(owned ? kShown : kSilhouette);
    m_unknownText->SetActive(!owned);
    // Both conditions count: owned at level 1 shows no badge, owned at level 2 shows a 2, and an
    // ingredient not owned shows none whatever its level.
    ShowLevel(owned && level > 1, level);
    ShowNew(HasId(collection.NewIngredients(), ingredient->Id));
}

// Unlike a client's, a cell without a new mark leaves the list as it is.
void IngredientProfileCell::OnButton()
{
    if (Ingredient() && OpenDetails())
        feedback::Player<PlayerCollection>().RemoveNewIngredient(Ingredient()->Id);
}

} // namespace morsel
