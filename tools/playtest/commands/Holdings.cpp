/*
 * Checks purchases against what the game has saved. The constants state the price and goods of
 * each purchase, ReadHoldings adds up the balances from the stored JSON documents, and Shortfall
 * compares two such readings, one from before the purchase and one from after. Nothing here
 * changes the store.
 */
#include "commands/Holdings.h"

#include "engine/platform/PreferenceStore.h"
#include "foundation/content/Constants.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace playtest {

using morsel::Constants;
using morsel::CurrencyType;

// Fields left out of these purchases are zero, which Shortfall reads as a holding that must not
// change. The experience is the number of pulls times the amount of one pull.
const Purchase kCommonBasket{.name = "common-basket",
                             .currency = CurrencyType::COIN,
                             .price = Constants::SHOP_COMMON_BASKET_PRICE,
                             .xp = Constants::SHOP_INGREDIENTS_AMOUNT * Constants::SHOP_BASKET_AMOUNT_MIN,
                             .pulls = Constants::SHOP_INGREDIENTS_AMOUNT};
const Purchase kPremiumBasket{.name = "premium-basket",
                              .currency = CurrencyType::DIAMOND,
                              .price = Constants::SHOP_PREMIUM_BASKET_PRICE,
                              .xp = Constants::SHOP_INGREDIENTS_AMOUNT *
                                    Constants::SHOP_BASKET_PREMIUM_AMOUNT_MIN,
                              .pulls = Constants::SHOP_INGREDIENTS_AMOUNT};
const Purchase kEnergy{.name = "energy",
                       .currency = CurrencyType::DIAMOND,
                       .price = Constants::ENERGY_DIAMOND_COST,
                       .energy = Constants::ENERGY_DIAMOND_BONUS};
// Turns are not part of Holdings, so for this purchase Shortfall can check only that the diamonds
// were paid and the rest stayed as it was.
const Purchase kTurns{.name = "turns",
                      .currency = CurrencyType::DIAMOND,
                      .price = Constants::FAIL_DIAMOND_COST,
                      .turns = Constants::FAIL_DIAMOND_BONUS_TURNS};

namespace {

// Parses without exceptions: text that is not valid JSON gives a discarded value, which fails the
// is_object checks of the caller.
nlohmann::json Document(const engine::PreferenceStore& store, std::string_view key)
{
    return nlohmann::json::parse(store.GetString(key), nullptr, false);
}

} // namespace

// A document that cannot be read as an object leaves its holdings at zero. Currencies are
// assigned, so a later entry of the same type replaces an earlier one, while experience is summed
// over all ingredients.
Holdings ReadHoldings(const engine::PreferenceStore& store)
{
    Holdings holdings;
    const nlohmann::json currency = Document(store, "playerCurrency");
    if (currency.is_object())
        for (const nlohmann::json& entry : currency.value("Currencies", nlohmann::json::array())) {
            const auto amount = entry.value("Amount", std::int64_t{0});
            switch (static_cast<CurrencyType>(entry.value("Type", -1))) {
            case CurrencyType::COIN:
                holdings.coins = amount;
                break;
            case CurrencyType::DIAMOND:
                holdings.diamonds = amount;
                break;
            case CurrencyType::ENERGY:
                holdings.energy = amount;
                break;
            default:
                break;
            }
        }
    const nlohmann::json collection = Document(store, "playerCollection");
    if (collection.is_object())
        for (const nlohmann::json& ingredient : collection.value("IngredientInfos", nlohmann::json::array()))
            holdings.xp += ingredient.value("Xp", std::int64_t{0});
    return holdings;
}

std::string Describe(const Holdings& holdings)
{
    return fmt::format("coins={} diamonds={} energy={} xp={}", holdings.coins, holdings.diamonds,
                       holdings.energy, holdings.xp);
}

// Collects every mismatch into one line, separated by commas, instead of stopping at the first.
std::string Shortfall(const Purchase& purchase, const Holdings& before, const Holdings& after)
{
    if (after == before)
        return "neither the price was taken nor the goods given";
    const bool coins = purchase.currency == CurrencyType::COIN;
    // For a purchase in diamonds the price is added back, leaving only what the pulls returned. If
    // a basket cost 50 and a pull gave 5, the balance would fall by 45 and the bonus be -45 + 50 =
    // 5.
    const std::int64_t coinsPaid = before.coins - after.coins;
    // Diamonds the price does not explain: those of maxed ingredients pulled from a basket.
    const std::int64_t bonus = after.diamonds - before.diamonds + (coins ? 0 : purchase.price);
    // Each pull can add the fixed amount at most once. Without pulls the limit is 0, so the
    // diamonds must then match the price exactly.
    const std::int64_t bonusMost = std::int64_t{purchase.pulls} * Constants::MAX_INGREDIENT_CURRENCY_AMOUNT;
    std::string wrong;
    auto note = [&wrong](const std::string& what) { wrong += (wrong.empty() ? "" : ", ") + what; };
    if (coinsPaid != (coins ? purchase.price : 0))
        note(fmt::format("{} coins taken", coinsPaid));
    // A negative bonus means more was taken than the price, as when it is charged twice. A
    // remainder means the extra diamonds cannot come from whole pulls.
    if (bonus < 0 || bonus > bonusMost || bonus % Constants::MAX_INGREDIENT_CURRENCY_AMOUNT != 0)
        note(fmt::format("{} diamonds taken", before.diamonds - after.diamonds));
    if (after.energy - before.energy != purchase.energy)
        note(fmt::format("{} energy given instead of {}", after.energy - before.energy, purchase.energy));
    if (after.xp - before.xp != purchase.xp)
        note(fmt::format("{} experience given instead of {}", after.xp - before.xp, purchase.xp));
    return wrong;
}

} // namespace playtest
