#include "screens/cells/IngredientSelectionCell.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "foundation/content/IngredientData.h"
#include "foundation/presentation/AddressableImage.h"
#include "play/IngredientManager.h"
#include "progress/PlayerCollection.h"
#include "progress/PlayerMenu.h"
#include "screens/Feedback.h"
#include "screens/widgets/LevelContainer.h"

#include <algorithm>

namespace morsel {

void IngredientSelectionCell::OnCreate()
{
    engine::Object& object = GetObject();
    m_image = &object.Get<AddressableImage>("IngredientImage");
    m_backgroundImage = &object.Get<engine::Image>("Background");
    m_patternImage = &object.Get<engine::RawImage>("Background/Pattern");
    m_selectionHighlight = &object.Get("Highlight");
    m_levelContainer = &object.Get<LevelContainer>("LevelContainer");
    m_notification = object.Find("Notification");
    if (auto* button = object.GetComponent<engine::Button>())
        m_click = button->OnClick.Subscribe([this] { OnButton(); });
}

void IngredientSelectionCell::Setup(std::shared_ptr<const IngredientData> ingredient)
{
    m_ingredient = std::move(ingredient);
    if (!m_ingredient)
        return;
    const IngredientManager& ingredients = *IngredientManager::Instance();
    m_image->Setup(m_ingredient->Id, AddressableType::INGREDIENT);
    m_backgroundImage->SetColor(ingredients.GetColorForIngredientType(m_ingredient->Type));
    auto pattern = ingredients.GetTextureForRarity(m_ingredient->Rarity);
    m_patternImage->GetObject().SetActive(pattern != nullptr);
    m_patternImage->SetTexture(std::move(pattern));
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
    m_levelContainer->GetObject().SetActive(level > 1);
    m_levelContainer->Setup(level);
    if (m_notification) {
        const auto& marks = menu.NewIngredients();
        m_notification->SetActive(std::find(marks.begin(), marks.end(), m_ingredient->Id) != marks.end());
    }
}

void IngredientSelectionCell::OnButton()
{
    if (!m_ingredient)
        return;
    feedback::OpenPopup("ingredient_details", m_ingredient);
    feedback::Selection();
    if (m_notification) {
        m_notification->SetActive(false);
        feedback::Player<PlayerMenu>().RemoveNewIngredient(m_ingredient->Id);
    }
}

} // namespace morsel
