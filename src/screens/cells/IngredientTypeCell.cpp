/*
 * Shows the sprite that IngredientManager holds for a type; OnCreate must have found the image
 * before Setup.
 */
#include "screens/cells/IngredientTypeCell.h"

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "play/IngredientManager.h"

namespace morsel {

void IngredientTypeCell::OnCreate()
{
    m_image = &GetObject().Require<engine::Image>();
}

void IngredientTypeCell::Setup(IngredientType type)
{
    m_image->SetSprite(IngredientManager::Instance()->GetSpriteForIngredientType(type));
}

} // namespace morsel
