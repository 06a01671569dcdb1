#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "foundation/content/IngredientTypeUtils.h"

#include <memory>

namespace engine {
class Image;
class Label;
} // namespace engine

namespace morsel {

struct IngredientData;
class IngredientProfileCell;

// A row of the equipped menu: the ingredient equipped for one type, with the type's name and
// icon. A tap asks for the selection page of its type.
//
// Children: "Profile" (an ingredient profile cell), "Name", "CategoryName" (labels),
// "CategoryImage" (an image); the row's own button, when it has one, calls OnButton.
class MenuCell : public engine::Component
{
public:
    // Raised by a tap, with the row's type.
    static inline engine::Event<morsel::IngredientType> OnIngredientSelection;

    MenuCell() = default;
    MenuCell(const MenuCell& other) : Component(other), m_ingredientType(other.m_ingredientType) {}

    // Authored on the scene.
    morsel::IngredientType IngredientType() const { return m_ingredientType; }
    void SetIngredientType(morsel::IngredientType type) { m_ingredientType = type; }

    void OnCreate() override;
    void Setup(std::shared_ptr<const IngredientData> ingredient);
    void OnButton();

private:
    morsel::IngredientType m_ingredientType = morsel::IngredientType::NONE;
    IngredientProfileCell* m_profile = nullptr;
    engine::Label* m_nameText = nullptr;
    engine::Label* m_categoryText = nullptr;
    engine::Image* m_categoryImage = nullptr;
    engine::Subscription m_click;
};

} // namespace morsel
