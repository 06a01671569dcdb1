#pragma once

#include "engine/core/Event.h"
#include "foundation/presentation/UIView.h"

#include <vector>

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
    ShopAdContainer* m_adContainer = nullptr;
    ShopIngredientsContainer* m_ingredientsContainer = nullptr;
    std::vector<engine::Subscription> m_buttons;
};

} // namespace morsel
