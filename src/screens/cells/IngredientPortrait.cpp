/*
 * Draws an ingredient onto a cell's children on behalf of an owner that passes in both the cell
 * and the tap handler. Find has to come first, since the other methods use the pointers it stores.
 * The ingredient itself is not kept, so the owner hands it over again for Show and for
 * OpenDetails.
 */
#include "screens/cells/IngredientPortrait.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "foundation/content/IngredientData.h"
#include "foundation/presentation/AddressableImage.h"
#include "play/IngredientManager.h"
#include "screens/Feedback.h"
#include "screens/widgets/LevelContainer.h"

#include <algorithm>

namespace morsel {

void IngredientPortrait::Find(engine::Object& cell, std::function<void()> onTap)
{
    m_image = &cell.Get<engine::Image>("IngredientImage");
    m_addressableImage = &cell.Get<AddressableImage>("IngredientImage");
    m_backgroundImage = &cell.Get<engine::Image>("Background");
    m_patternImage = &cell.Get<engine::RawImage>("Background/Pattern");
    m_levelContainer = &cell.Get<LevelContainer>("LevelContainer");
    m_notification = cell.Find("Notification");
    // The handler is moved into the subscription only when the cell has a button; otherwise it is
    // dropped and taps do nothing.
    if (auto* button = cell.GetComponent<engine::Button>())
        m_click = button->OnClick.Subscribe(std::move(onTap));
}

void IngredientPortrait::Show(const IngredientData& ingredient)
{
    const IngredientManager& ingredients = *IngredientManager::Instance();
    // Obstacles and ingredients are looked up by Id under different addressable types, so the flag
    // has to match the Id.
    m_addressableImage->Setup(ingredient.Id, ingredient.IsObstacle ? AddressableType::OBSTACLE
                                                                   : AddressableType::INGREDIENT);
    m_backgroundImage->SetColor(ingredients.GetColorForIngredientType(ingredient.Type));
    auto pattern = ingredients.GetTextureForRarity(ingredient.Rarity);
    // A rarity without a texture hides the pattern object, and the null texture set next also
    // clears the one from an earlier Show.
    m_patternImage->GetObject().SetActive(pattern != nullptr);
    m_patternImage->SetTexture(std::move(pattern));
}

// Visibility and number are set independently: ShowLevel(false, 0) hides the badge and still gives
// it 0.
void IngredientPortrait::ShowLevel(bool shown, int level)
{
    m_levelContainer->GetObject().SetActive(shown);
    m_levelContainer->Setup(level);
}

void IngredientPortrait::ShowNew(bool shown)
{
    if (m_notification)
        m_notification->SetActive(shown);
}

bool IngredientPortrait::OpenDetails(const std::shared_ptr<const IngredientData>& ingredient)
{
    feedback::OpenPopup("ingredient_details", ingredient);
    feedback::Selection();
    // Goes through ShowNew, which copes with a missing mark, so the details open either way.
    ShowNew(false);
    return m_notification != nullptr;
}

bool HasId(const std::vector<std::string>& ids, const std::string& id)
{
    return std::ranges::find(ids, id) != ids.end();
}

} // namespace morsel
