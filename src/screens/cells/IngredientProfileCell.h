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

// An ingredient's or an obstacle's portrait: its picture on the colour of its type with the
// pattern of its rarity, a silhouette with the unknown text while not owned, its level badge
// from level 2, and a mark while it is new. A tap opens its details.
//
// Children: "IngredientImage" (image and addressable image), "Background" with "Pattern",
// "UnknownText", "LevelContainer", and optionally "Notification". The cell's own button, when
// it has one, calls OnButton.
class IngredientProfileCell : public Poolable
{
public:
    IngredientProfileCell() = default;
    IngredientProfileCell(const IngredientProfileCell& other) : Poolable(other) {}

    const std::shared_ptr<const IngredientData>& Ingredient() const { return m_ingredient; }

    void OnCreate() override;

    void Setup(std::shared_ptr<const IngredientData> ingredient);
    void Refresh();
    void OnButton();

private:
    std::shared_ptr<const IngredientData> m_ingredient;
    engine::Image* m_image = nullptr;
    AddressableImage* m_addressableImage = nullptr;
    engine::Image* m_backgroundImage = nullptr;
    engine::RawImage* m_patternImage = nullptr;
    engine::Object* m_unknownText = nullptr;
    LevelContainer* m_levelContainer = nullptr;
    engine::Object* m_notification = nullptr;
    engine::Subscription m_click;
};

} // namespace morsel
