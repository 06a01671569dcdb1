/*
 * Converts ingredient effects between content file names, enum values and localization keys. One
 * table of names serves both directions: GetEffect searches it by text, and the key builders
 * search it by value and add a prefix. The description methods pass those keys to Localize.
 */
#include "foundation/content/IngredientEffectTypeUtils.h"

#include "foundation/content/EnumText.h"
#include "foundation/content/Localize.h"

#include <algorithm>

namespace morsel {
namespace {

using enum IngredientEffectType;

// Renaming an entry changes both the spelling accepted from the content files and the localization
// keys built from it. NONE is left out, so a search for it comes back empty.
constexpr std::array<EnumText<IngredientEffectType>, 19> kNames{{
    {"Replace", REPLACE},
    {"Replaceable", REPLACEABLE},
    {"ReplaceAny", REPLACE_ANY},
    {"Indestructible", INDESTRUCTIBLE},
    {"IncreaseCardDrop", INCREASE_CARD_DROP},
    {"IncreaseDiamondDrop", INCREASE_DIAMOND_DROP},
    {"IncreaseCoinDrop", INCREASE_COIN_DROP},
    {"IncreaseCooldown", INCREASE_COOLDOWN},
    {"IncreaseCooldownAll", INCREASE_COOLDOWN_ALL},
    {"ResetCooldown", RESET_COOLDOWN},
    {"ResetCooldownAll", RESET_COOLDOWN_ALL},
    {"SatisfyClient", SATISFY_CLIENT},
    {"ExtraRequestCompletion", EXTRA_REQUEST_COMPLETION},
    {"ChangeRequestAll", CHANGE_REQUEST_ALL},
    {"FreeTurn", FREE_TURN},
    {"ReduceHunger", REDUCE_HUNGER},
    {"RemoveObstacles", REMOVE_OBSTACLES},
    {"Obstacle", OBSTACLE},
    {"ObstacleInfinite", OBSTACLE_INFINITE},
}};

// The effects whose firing is announced by a short notice.
constexpr std::array kAnnounced{
    INCREASE_COOLDOWN,        INCREASE_COOLDOWN_ALL, RESET_COOLDOWN, RESET_COOLDOWN_ALL, SATISFY_CLIENT,
    EXTRA_REQUEST_COMPLETION, CHANGE_REQUEST_ALL,    FREE_TURN,      REMOVE_OBSTACLES};

constexpr std::string_view kPrefix = "IngredientEffect.";
constexpr std::string_view kNoneKey = "IngredientEffect.None";

} // namespace

IngredientEffectType IngredientEffectTypeUtils::GetEffect(std::string_view text)
{
    return ParseEnum(kNames, text, NONE);
}

std::string IngredientEffectTypeUtils::GetDescriptionKey(IngredientEffectType effect)
{
    const std::string_view name = TextOf(kNames, effect);
    // FREE_TURN gives "IngredientEffect.FreeTurn"; a value without a name falls back to the None
    // key, so there is always a key to look up.
    return name.empty() ? std::string(kNoneKey) : std::string(kPrefix) + std::string(name);
}

std::string IngredientEffectTypeUtils::GetDescription(IngredientEffectType effect)
{
    return Localize({GetDescriptionKey(effect), {}});
}

std::string IngredientEffectTypeUtils::GetShortDescriptionKey(IngredientEffectType effect)
{
    // Each effect in kAnnounced must also be in kNames, or the key below would lack its middle
    // part. FREE_TURN gives "IngredientEffect.FreeTurn.Short", while REPLACE, which is not
    // announced, gives the None key.
    if (std::find(kAnnounced.begin(), kAnnounced.end(), effect) == kAnnounced.end())
        return std::string(kNoneKey);
    return std::string(kPrefix) + std::string(TextOf(kNames, effect)) + ".Short";
}

std::string IngredientEffectTypeUtils::GetShortDescription(IngredientEffectType effect)
{
    return Localize({GetShortDescriptionKey(effect), {}});
}

} // namespace morsel
