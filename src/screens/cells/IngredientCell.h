#pragma once

#include "engine/core/Event.h"
#include "foundation/utils/Poolable.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Image;
class Object;
class RawImage;
} // namespace engine

namespace morsel {

struct IngredientData;
class AddressableImage;
class LevelContainer;

// Base of the cells that picture an ingredient, which show it the same way wherever they stand:
// its picture on the colour of its type with the pattern of its rarity, its level badge, its
// new mark, and its details on a tap.
//
// Children: "IngredientImage" (image and addressable image), "Background" with "Pattern",
// "LevelContainer", and optionally "Notification". The cell's own button, when it has one,
// calls OnButton.
class IngredientCell : public Poolable
{
public:
    IngredientCell() = default;
    explicit IngredientCell(std::string poolId) : Poolable(std::move(poolId)) {}
    IngredientCell(const IngredientCell& other) : Poolable(other) {}

    const std::shared_ptr<const IngredientData>& Ingredient() const { return m_ingredient; }

    void OnCreate() override;
    // The picture from the obstacle or the ingredient folder, the type's colour and the
    // rarity's pattern, shown only when the rarity has one; then Refresh.
    void Setup(std::shared_ptr<const IngredientData> ingredient);
    virtual void Refresh() = 0;
    virtual void OnButton() = 0;

protected:
    engine::Image& Picture() const { return *m_image; }
    void ShowLevel(bool shown, int level);
    // Nothing when the cell has no new mark.
    void ShowNew(bool shown);
    // Opens the details over the current screen with a selection haptic, then hides the new
    // mark; true when the cell has one.
    bool OpenDetails();

private:
    std::shared_ptr<const IngredientData> m_ingredient;
    engine::Image* m_image = nullptr;
    AddressableImage* m_addressableImage = nullptr;
    engine::Image* m_backgroundImage = nullptr;
    engine::RawImage* m_patternImage = nullptr;
    LevelContainer* m_levelContainer = nullptr;
    engine::Object* m_notification = nullptr;
    engine::Subscription m_click;
};

bool HasId(const std::vector<std::string>& ids, const std::string& id);

} // namespace morsel
