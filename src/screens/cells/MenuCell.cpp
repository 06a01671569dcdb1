/*
 * Fills one row with an ingredient and turns taps on it into an event. OnCreate must run before
 * Setup, which writes through the pointers it looked up; the tap reports the type set on the row
 * itself, not the one of the ingredient shown.
 */
#include "screens/cells/MenuCell.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/content/IngredientData.h"
#include "play/IngredientManager.h"
#include "screens/Feedback.h"
#include "screens/cells/IngredientProfileCell.h"

namespace morsel {

void MenuCell::OnCreate()
{
    engine::Object& object = GetObject();
    m_profile = &object.Get<IngredientProfileCell>("Profile");
    m_nameText = &object.Get<engine::Label>("Name");
    m_categoryText = &object.Get<engine::Label>("CategoryName");
    m_categoryImage = &object.Get<engine::Image>("CategoryImage");
    if (auto* button = object.GetComponent<engine::Button>())
        m_click = button->OnClick.Subscribe([this] { OnButton(); });
}

void MenuCell::Setup(std::shared_ptr<const IngredientData> ingredient)
{
    // Without an ingredient the row keeps what it showed before.
    if (!ingredient)
        return;
    m_nameText->SetText(ingredient->Name);
    m_categoryText->SetText(IngredientTypeUtils::GetName(ingredient->Type));
    m_categoryImage->SetSprite(IngredientManager::Instance()->GetSpriteForIngredientType(ingredient->Type));
    // Moved last, because the lines above still read the ingredient.
    m_profile->Setup(std::move(ingredient));
}

void MenuCell::OnButton()
{
    OnIngredientSelection.Raise(m_ingredientType);
    feedback::Selection();
}

} // namespace morsel
