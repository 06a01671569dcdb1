#pragma once

#include "engine/core/Event.h"
#include "foundation/utils/Poolable.h"

#include <memory>

namespace engine {
class Image;
class Object;
class RawImage;
} // namespace engine

namespace morsel {

struct IngredientData;
class AddressableImage;
class LevelContainer;

// An owned ingredient on the equipped menu's selection page, highlighted while equipped. A
// tap opens its details, which offer to equip it.
//
// Children: "IngredientImage" (an addressable image), "Background" with "Pattern",
// "Highlight", "LevelContainer", and optionally "Notification"; the cell's own button calls
// OnButton.
class IngredientSelectionCell : public Poolable
{
public:
    static constexpr const char* c_poolId = "ingredient_selection_cell";

    IngredientSelectionCell() : Poolable(c_poolId) {}
    IngredientSelectionCell(const IngredientSelectionCell& other) : Poolable(other) {}

    const std::shared_ptr<const IngredientData>& Ingredient() const { return m_ingredient; }

    void OnCreate() override;
    void Setup(std::shared_ptr<const IngredientData> ingredient);
    void Refresh();
    void OnButton();

private:
    std::shared_ptr<const IngredientData> m_ingredient;
    AddressableImage* m_image = nullptr;
    engine::Image* m_backgroundImage = nullptr;
    engine::RawImage* m_patternImage = nullptr;
    engine::Object* m_selectionHighlight = nullptr;
    LevelContainer* m_levelContainer = nullptr;
    engine::Object* m_notification = nullptr;
    engine::Subscription m_click;
};

} // namespace morsel
