/*
 * Labels a section with the sprite and the name of one ingredient type, both looked up from the
 * type in Setup, once OnCreate has found the two children.
 */
#include "screens/cells/IngredientsTitle.h"

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "play/IngredientManager.h"

namespace morsel {

void IngredientsTitle::OnCreate()
{
    m_image = &GetObject().Get<engine::Image>("Icon");
    m_text = &GetObject().Get<engine::Label>("Text");
}

void IngredientsTitle::Setup(IngredientType type)
{
    m_image->SetSprite(IngredientManager::Instance()->GetSpriteForIngredientType(type));
    m_text->SetText(IngredientTypeUtils::GetName(type));
}

} // namespace morsel
