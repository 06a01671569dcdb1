#pragma once

#include "engine/core/Event.h"
#include "foundation/presentation/UIView.h"

#include <vector>

namespace engine {
class RectTransform;
}

namespace morsel {

class ShopAdContainer;
class ShopIngredientsContainer;

// The shop: free diamonds for videos and, unless opened with false, the ingredient baskets.
//
// Children: "Popup/Scroll View/Viewport/Content/AdContainer" (the video offer),
// "Popup/Scroll View/Viewport/Content/IngredientsContainer" (the baskets), "Background" and
// "Popup/CloseButton" (buttons that close it).
class ShopView : public UIView
{
public:
    ShopView() = default;
    ShopView(const ShopView& other) : UIView(other) {}

    void Initialize() override;
    void Open(std::any parameters) override;
    void Close() override;
    void OnBackgroundClose();

private:
    // Without the baskets the popup is as tall as the video offer alone, with no empty panel.
    void FitPopup(bool withBaskets);

    ShopAdContainer* m_adContainer = nullptr;
    ShopIngredientsContainer* m_ingredientsContainer = nullptr;
    engine::RectTransform* m_popup = nullptr;
    float m_popupHeight = 0;
    std::vector<engine::Subscription> m_buttons;
};

} // namespace morsel
