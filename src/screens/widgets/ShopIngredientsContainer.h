#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

#include <vector>

namespace engine {
class Label;
}

namespace morsel {

// The shop's two ingredient baskets, one for coins and a premium one for diamonds, each with its
// confirmation and its chances. The balance is checked on the press, the price taken on the
// confirmation.
//
// Children: "CommonCart/DefaultButton", "PremiumCart/DefaultButton" (buttons, with "Text"),
// "CommonCart/InfoButton" and "PremiumCart/InfoButton" (buttons).
class ShopIngredientsContainer : public engine::Component
{
public:
    ShopIngredientsContainer() = default;
    ShopIngredientsContainer(const ShopIngredientsContainer& other) : Component(other) {}

    void OnCreate() override;

    void OnCommonBasketButton();
    void OnPremiumBasketButton();
    void OnCommonBasketInfoButton();
    void OnPremiumBasketInfoButton();

private:
    engine::Label* m_commonBasketButtonText = nullptr;
    engine::Label* m_premiumBasketButtonText = nullptr;
    std::vector<engine::Subscription> m_buttons;
};

} // namespace morsel
