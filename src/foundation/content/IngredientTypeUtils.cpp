/*
 * Converts ingredient types from their content file names and to their localized names. Parsing
 * and display use separate tables, joined only by the enum value: "Plant" is read as PLANT, whose
 * key is "IngredientType.Plants".
 */
#include "foundation/content/IngredientTypeUtils.h"

#include "foundation/content/EnumText.h"
#include "foundation/content/Localize.h"

namespace morsel {
namespace {

// A new type needs an entry here to be parsed and one in kNameKeys to have a shown name; with only
// the first, GetName returns an empty string.
constexpr std::array<EnumText<IngredientType>, 5> kNames{{
    {"Cereal", IngredientType::CEREAL},
    {"Plant", IngredientType::PLANT},
    {"Meat", IngredientType::MEAT},
    {"Dairy", IngredientType::DAIRY},
    {"Confection", IngredientType::CONFECTION},
}};

// The names shown to the player are plural where the parse strings are not.
constexpr std::array<EnumText<IngredientType>, 5> kNameKeys{{
    {"IngredientType.Cereals", IngredientType::CEREAL},
    {"IngredientType.Plants", IngredientType::PLANT},
    {"IngredientType.Meat", IngredientType::MEAT},
    {"IngredientType.Dairy", IngredientType::DAIRY},
    {"IngredientType.Confections", IngredientType::CONFECTION},
}};

} // namespace

IngredientType IngredientTypeUtils::GetType(std::string_view text)
{
    return ParseEnum(kNames, text, IngredientType::NONE);
}

std::string_view IngredientTypeUtils::GetNameKey(IngredientType type)
{
    // The view points to a string literal in the table, so it stays valid after the call.
    return TextOf(kNameKeys, type);
}

std::string IngredientTypeUtils::GetName(IngredientType type)
{
    const std::string_view key = GetNameKey(type);
    return key.empty() ? std::string{} : Localize({std::string(key), {}});
}

} // namespace morsel
