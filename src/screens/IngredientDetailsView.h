#pragma once

#include "engine/core/Event.h"
#include "foundation/presentation/UIView.h"

#include <memory>

namespace engine {
class Image;
class Label;
class Object;
} // namespace engine

namespace morsel {

struct IngredientData;
class IngredientLevelGauge;
class IngredientProfileCell;

// The "ingredient_details" popup: an ingredient's picture, level, type and effect, or an
// obstacle's description; it offers to equip the ingredient while the equipped menu's
// selection page is on show. Opened with a std::shared_ptr<const IngredientData> or a
// const IngredientData*.
//
// Children: "Popup" with "Name", "IngredientProfile" (a profile cell), "LevelGauge",
// "DescriptionContainer/DescriptionText", "BottomButtons/EquipButtonContainer" (holding the
// "EquipButton") and "CategoryImage"; "Background" (the button that closes).
class IngredientDetailsView final : public UIView
{
public:
    IngredientDetailsView() = default;
    IngredientDetailsView(const IngredientDetailsView& other) : UIView(other) {}

    void Initialize() override;
    void Open(std::any parameters) override;

    void Setup(std::shared_ptr<const IngredientData> ingredient);
    void OnEquipButton();
    void OnBackgroundClose();

private:
    std::shared_ptr<const IngredientData> m_ingredient;
    engine::Label* m_nameText = nullptr;
    IngredientProfileCell* m_profile = nullptr;
    IngredientLevelGauge* m_levelGauge = nullptr;
    engine::Label* m_descriptionText = nullptr;
    engine::Object* m_equipButtonContainer = nullptr;
    engine::Image* m_categoryImage = nullptr;
    engine::Subscription m_background;
    engine::Subscription m_closeClick;
    engine::Subscription m_equip;
};

} // namespace morsel
