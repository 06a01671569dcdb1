/*
 * Sells two baskets of random ingredients through one shared path. Each button handler passes its
 * constant Basket to Buy or ShowChances, so the two offers differ in data and not in code. Buy
 * checks the purse, then opens a message whose callback takes the price, grants the ingredients
 * and logs the purchase. ShowChances opens a message with the odds. OnCreate writes the prices and
 * binds the four buttons.
 */
#include "screens/widgets/ShopIngredientsContainer.h"

#include "engine/core/Object.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/DeviceServices.h"
#include "engine/ui/Label.h"
#include "foundation/content/Constants.h"
#include "foundation/content/Localize.h"
#include "foundation/presentation/UIManager.h"
#include "progress/PlayerCurrency.h"
#include "progress/PlayerData.h"
#include "progress/RewardManager.h"
#include "screens/MessageContent.h"
#include "screens/widgets/ButtonBinding.h"

#include <cmath>
#include <fmt/format.h>
#include <string>

namespace morsel {
namespace {

// All that sets one offer apart. The tag is the sprite markup written before the price, and it
// also stands for the currency in the message that there is not enough.
struct Basket
{
    CurrencyType currency;
    int price;
    const char* tag;
    const char* confirmKey;
    // Shares of one, not percentages: ShowChances turns them into percentages, and Buy passes them
    // on as they are.
    float rare;
    float uncommon;
    bool premium;
    const char* type;
};

constexpr Basket kCommon{CurrencyType::COIN,
                         Constants::SHOP_COMMON_BASKET_PRICE,
                         "<sprite=0>",
                         "Shop.Ingredients.Common.Confirm",
                         Constants::CHEST_COMMON_RARE,
                         Constants::CHEST_COMMON_UNCOMMON,
                         false,
                         "common"};
constexpr Basket kPremium{CurrencyType::DIAMOND,
                          Constants::SHOP_PREMIUM_BASKET_PRICE,
                          "<sprite=1>",
                          "Shop.Ingredients.Premium.Confirm",
                          Constants::CHEST_PREMIUM_RARE,
                          Constants::CHEST_PREMIUM_UNCOMMON,
                          true,
                          "premium"};

void OpenMessage(MessageContent content)
{
    UIManager::Instance()->OpenViewAdditive("message", std::move(content));
}

void Buy(const Basket& basket)
{
    auto* purse = PlayerData::Part<PlayerCurrency>();
    // A missing purse is treated like one that is too poor: the message opens and nothing is
    // charged.
    if (!purse || !purse->CanUse(basket.currency, basket.price)) {
        OpenMessage(MessageContent(Localize({"Message.NotEnough", {std::string(basket.tag)}})));
        return;
    }
    const std::string price = fmt::format("{}{}", basket.tag, basket.price);
    // The callback runs after Buy has returned and holds the basket by reference, so the basket
    // must outlive the message. kCommon and kPremium do, being constants of the namespace; a local
    // Basket would not.
    OpenMessage(MessageContent(Localize({basket.confirmKey, {price}}), [&basket] {
        PlayerData::Part<PlayerCurrency>()->Remove(basket.currency, basket.price);
        RewardManager::Instance()->GetRandomIngredients(Constants::SHOP_INGREDIENTS_AMOUNT, basket.rare,
                                                        basket.uncommon, basket.premium);
        // Without device services the sale still stands and just goes unlogged.
        if (engine::DeviceServices* services = engine::DeviceServices::Current())
            services->GetAnalytics().LogEvent("buy_basket", {{"type", std::string(basket.type)}});
    }));
}

void ShowChances(const Basket& basket)
{
    // Whole percentages, however the rates fall in single precision.
    const auto percent = [](float share) { return std::round(share * 10000) / 100; };
    // Rounded to a hundredth of a percent: a share of 0.0725 becomes 725, then 7.25.
    const float uncommon = percent(basket.uncommon);
    const float rare = percent(basket.rare);
    // The first chance is what the other two leave, so the three add up to 100: uncommon 25 and
    // rare 5 give 70.
    OpenMessage(MessageContent(Localize(
        {"Shop.Ingredients.Chances",
         {std::to_string(Constants::SHOP_INGREDIENTS_AMOUNT), 100 - uncommon - rare, uncommon, rare}})));
}

} // namespace

void ShopIngredientsContainer::OnCreate()
{
    engine::Object& root = GetObject();
    m_commonBasketButtonText = &root.Get<engine::Label>("CommonCart/DefaultButton/Text");
    m_premiumBasketButtonText = &root.Get<engine::Label>("PremiumCart/DefaultButton/Text");
    // Both labels use the constants that the baskets charge, so the price shown and the price
    // taken change together.
    m_commonBasketButtonText->SetText(fmt::format("<sprite=0>{}", Constants::SHOP_COMMON_BASKET_PRICE));
    m_premiumBasketButtonText->SetText(fmt::format("<sprite=1>{}", Constants::SHOP_PREMIUM_BASKET_PRICE));
    m_buttons.push_back(BindButton(root, "CommonCart/DefaultButton", [this] { OnCommonBasketButton(); }));
    m_buttons.push_back(BindButton(root, "PremiumCart/DefaultButton", [this] { OnPremiumBasketButton(); }));
    m_buttons.push_back(BindButton(root, "CommonCart/InfoButton", [this] { OnCommonBasketInfoButton(); }));
    m_buttons.push_back(BindButton(root, "PremiumCart/InfoButton", [this] { OnPremiumBasketInfoButton(); }));
}

void ShopIngredientsContainer::OnCommonBasketButton()
{
    Buy(kCommon);
}

void ShopIngredientsContainer::OnPremiumBasketButton()
{
    Buy(kPremium);
}

void ShopIngredientsContainer::OnCommonBasketInfoButton()
{
    ShowChances(kCommon);
}

void ShopIngredientsContainer::OnPremiumBasketInfoButton()
{
    ShowChances(kPremium);
}

} // namespace morsel
