/*
 * Turns a parse string into an effect, and an effect with its value into a text key and arguments.
 * One name table serves both directions, so a parse string is also the end of its localization
 * key: renaming one changes both.
 */
#include "foundation/content/CardEffectsUtils.h"

#include "foundation/content/CurrencyTypeUtils.h"
#include "foundation/content/EnumText.h"

namespace morsel {
namespace {

using enum CardEffect;

constexpr std::array<EnumText<CardEffect>, 7> kNames{{
    {"IncreaseCardDrop", INCREASE_CARD_DROP},
    {"IncreaseDiamondDrop", INCREASE_DIAMOND_DROP},
    {"IncreaseCoinDrop", INCREASE_COIN_DROP},
    {"ReduceHunger", REDUCE_HUNGER},
    {"IncreaseTurns", INCREASE_TURNS},
    {"IncreaseCooldown", INCREASE_COOLDOWN},
    {"ReduceObstacles", REDUCE_OBSTACLES},
}};

// The currency whose icon a drop bonus shows, or NONE for the effects without one.
CurrencyType DroppedCurrency(CardEffect effect)
{
    switch (effect) {
    case INCREASE_CARD_DROP:
        return CurrencyType::CARD;
    case INCREASE_DIAMOND_DROP:
        return CurrencyType::DIAMOND;
    case INCREASE_COIN_DROP:
        return CurrencyType::COIN;
    default:
        return CurrencyType::NONE;
    }
}

} // namespace

CardEffect CardEffectsUtils::GetEffect(std::string_view text)
{
    return ParseEnum(kNames, text, NONE);
}

LocalizedText CardEffectsUtils::GetDescriptionText(CardEffect effect, float value)
{
    const std::string_view name = TextOf(kNames, effect);
    // NONE has no row in the table, so it takes this path too.
    if (name.empty())
        return {"CardEffect.None", {}};
    LocalizedText text{"CardEffect." + std::string(name), {}};
    if (const CurrencyType currency = DroppedCurrency(effect); currency != CurrencyType::NONE)
        text.arguments.emplace_back(std::string(CurrencyTypeUtils::GetEmoji(currency)));
    // The value goes last, so its position depends on the effect: INCREASE_COIN_DROP with 0.5
    // gives the coin icon, then 0.5, while REDUCE_HUNGER with 0.5 gives 0.5 as the first argument.
    text.arguments.emplace_back(value);
    return text;
}

std::string CardEffectsUtils::GetDescription(CardEffect effect, float value)
{
    return Localize(GetDescriptionText(effect, value));
}

} // namespace morsel
