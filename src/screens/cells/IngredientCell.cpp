/*
 * Fills the parts that ingredient cells share and leaves state that depends on the player to the
 * derived class. OnCreate finds the children, so an override has to call it before Setup runs.
 * Setup draws what follows from the ingredient alone, then calls the derived Refresh, which uses
 * ShowLevel and ShowNew for the rest.
 */
#include "screens/cells/IngredientCell.h"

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

void IngredientCell::OnCreate()
{
    engine::Object& cell = GetObject();
    m_image = &cell.Get<engine::Image>("IngredientImage");
    m_addressableImage = &cell.Get<AddressableImage>("IngredientImage");
    m_backgroundImage = &cell.Get<engine::Image>("Background");
    m_patternImage = &cell.Get<engine::RawImage>("Background/Pattern");
    m_levelContainer = &cell.Get<LevelContainer>("LevelContainer");
    m_notification = cell.Find("Notification");
    // The lambda calls the virtual OnButton, so a tap reaches the derived class.
    if (auto* button = cell.GetComponent<engine::Button>())
        m_click = button->OnClick.Subscribe([this] { OnButton(); });
}

void IngredientCell::Setup(std::shared_ptr<const IngredientData> ingredient)
{
    m_ingredient = std::move(ingredient);
    // With null the old picture stays, Refresh is not called and Ingredient() returns null, which
    // derived classes have to check.
    if (!m_ingredient)
        return;
    const IngredientManager& ingredients = *IngredientManager::Instance();
    m_addressableImage->Setup(m_ingredient->Id, m_ingredient->IsObstacle ? AddressableType::OBSTACLE
                                                                         : AddressableType::INGREDIENT);
    m_backgroundImage->SetColor(ingredients.GetColorForIngredientType(m_ingredient->Type));
    auto pattern = ingredients.GetTextureForRarity(m_ingredient->Rarity);
    // The test for a pattern comes before the move below, which leaves the local pointer empty.
    m_patternImage->GetObject().SetActive(pattern != nullptr);
    m_patternImage->SetTexture(std::move(pattern));
    Refresh();
}

void IngredientCell::ShowLevel(bool shown, int level)
{
    m_levelContainer->GetObject().SetActive(shown);
    // The badge gets its level even while hidden, so callers pass a number in both cases.
    m_levelContainer->Setup(level);
}

void IngredientCell::ShowNew(bool shown)
{
    if (m_notification)
        m_notification->SetActive(shown);
}

bool IngredientCell::OpenDetails()
{
    feedback::OpenPopup("ingredient_details", m_ingredient);
    feedback::Selection();
    ShowNew(false);
    // Tells whether the cell has a mark at all, not whether it was showing. Derived cells use the
    // answer to decide whether to drop the ingredient from their list of new ones.
    return m_notification != nullptr;
}

bool HasId(const std::vector<std::string>& ids, const std::string& id)
{
    return std::ranges::find(ids, id) != ids.end();
}

} // namespace morsel
