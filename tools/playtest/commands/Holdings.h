#pragma once

#include "foundation/content/CurrencyTypeUtils.h"

#include <cstdint>
#include <string>

namespace engine {
class PreferenceStore;
}

namespace playtest {

// What a purchase moves, read from the store's own documents: the three currencies and the
// experience of every ingredient added up.
struct Holdings
{
    std::int64_t coins = 0;
    std::int64_t diamonds = 0;
    std::int64_t energy = 0;
    std::int64_t xp = 0;
    bool operator==(const Holdings&) const = default;
};

// One thing the shop and the offers sell, with the goods it must bring.
struct Purchase
{
    const char* name;
    morsel::CurrencyType currency;
    int price;
    int xp = 0; // experience over all ingredients: every pull of a basket gives the same
    int energy = 0;
    int turns = 0; // turns of the level being played, which the store does not keep
    int pulls = 0; // basket pulls, each of which may add diamonds for a maxed ingredient
};

extern const Purchase kCommonBasket;
extern const Purchase kPremiumBasket;
extern const Purchase kEnergy;
extern const Purchase kTurns;

Holdings ReadHoldings(const engine::PreferenceStore& store);
// "coins=C diamonds=D energy=E xp=X"
std::string Describe(const Holdings& holdings);
// What is wrong with going from `before` to `after` by the purchase; empty when the price was
// taken once and the goods given with it.
std::string Shortfall(const Purchase& purchase, const Holdings& before, const Holdings& after);

} // namespace playtest
