#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace morsel {

enum class IngredientType : std::int32_t
{
    NONE = -1,
    CEREAL = 0,
    PLANT = 1,
    MEAT = 2,
    DAIRY = 3,
    CONFECTION = 4,
};

class IngredientTypeUtils
{
public:
    IngredientTypeUtils() = delete;

    // "Cereal", "Plant", "Meat", "Dairy", "Confection"; anything else is NONE.
    static IngredientType GetType(std::string_view text);
    // The key of the type's name; empty for NONE and unknown values.
    static std::string_view GetNameKey(IngredientType type);
    // The type's localized name; empty, and not looked up, when it has no key.
    static std::string GetName(IngredientType type);
};

} // namespace morsel
