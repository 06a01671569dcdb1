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
    m_portrait.Find(GetObject(), [this] { OnButton(); });
    m_unknownText = &GetObject().Get("UnknownText");
}

void IngredientProfileCell::Setup(std::shared_ptr<const IngredientData> ingredient)
{
    m_ingredient = std::move(ingredient);
    if (!m_ingredient)
        return;
    m_portrait.Show(*m_ingredient);
    Refresh();
}

void IngredientProfileCell::Refresh()
{
    if (!m_ingredient)
        return;
    if (m_ingredient->IsObstacle) {
        m_portrait.Picture().SetColor(kShown);
        m_unknownText->SetActive(false);
        m_portrait.ShowLevel(false, 0);
        return;
    }
    const auto& collection = feedback::Player<PlayerCollection>();
    const bool owned = collection.HasIngredient(m_ingredient->Id);
    const int level = collection.GetIngredientLevel(m_ingredient->Id);
    m_portrait.Picture().SetColor(owned ? kShown : kSilhouette);
    m_unknownText->SetActive(!owned);
    m_portrait.ShowLevel(owned && level > 1, level);
    m_portrait.ShowNew(HasId(collection.NewIngredients(), m_ingredient->Id));
}

// Unlike a client's, a cell without a new mark leaves the list as it is.
void IngredientProfileCell::OnButton()
{
    if (m_ingredient && m_portrait.OpenDetails(m_ingredient))
        feedback::Player<PlayerCollection>().RemoveNewIngredient(m_ingredient->Id);
}

} // namespace morsel
