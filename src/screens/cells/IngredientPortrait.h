#pragma once

#include "engine/core/Event.h"

#include <functional>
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

// What every cell that pictures an ingredient shows the same way: its picture on the colour of
// its type with the pattern of its rarity, its level badge, its new mark, and its details on a tap.
//
// Children of the cell: "IngredientImage" (image and addressable image), "Background" with
// "Pattern", "LevelContainer", and optionally "Notification". The cell's own button, when it has
// one, calls the given tap.
class IngredientPortrait
{
public:
    void Find(engine::Object& cell, std::function<void()> onTap);

    // The picture from the obstacle or the ingredient folder, the type's colour and the
    // rarity's pattern, shown only when the rarity has one.
    void Show(const IngredientData& ingredient);
    void ShowLevel(bool shown, int level);
    // Nothing when the cell has no new mark.
    void ShowNew(bool shown);
    // Opens the details over the current screen with a selection haptic, then hides the new
    // mark; true when the cell had one.
    bool OpenDetails(const std::shared_ptr<const IngredientData>& ingredient);

    engine::Image& Picture() const { return *m_image; }

private:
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
