/*
 * Turns effect names from the data into enum values, and enum values into localized text, by way
 * of two constant tables. Parsing and describing use separate tables, so a new effect needs a row
 * in both.
 */
#include "foundation/content/WorldEffectUtils.h"

#include "foundation/content/EnumText.h"
#include "foundation/content/Localize.h"

namespace morsel {
namespace {

constexpr std::array<EnumText<WorldEffect>, 2> kNames{{
    {"ObstacleRandom3", WorldEffect::OBSTACLE_RANDOM_3},
    {"Expirable3", WorldEffect::EXPIRABLE_3},
}};

// The text keys leave out the count that the parse strings carry.
constexpr std::array<EnumText<WorldEffect>, 2> kDescriptionKeys{{
    {"WorldEffect.ObstacleRandom", WorldEffect::OBSTACLE_RANDOM_3},
    {"WorldEffect.Expirable", WorldEffect::EXPIRABLE_3},
}};

} // namespace

WorldEffect WorldEffectUtils::GetEffect(std::string_view text)
{
    return ParseEnum(kNames, text, WorldEffect::NONE);
}

std::string_view WorldEffectUtils::GetDescriptionKey(WorldEffect effect)
{
    return TextOf(kDescriptionKeys, effect);
}

std::string WorldEffectUtils::GetDescription(WorldEffect effect)
{
    // OBSTACLE_RANDOM_3 gives "WorldEffect.ObstacleRandom", which is then localized; NONE has no
    // row, so its key is empty and the text is too.
    const std::string_view key = GetDescriptionKey(effect);
    return key.empty() ? std::string{} : Localize({std::string(key), {}});
}

} // namespace morsel
