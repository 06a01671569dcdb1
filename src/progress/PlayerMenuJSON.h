#pragma once

#include "foundation/content/IngredientTypeUtils.h"

#include <cstdint>
#include <string>
#include <vector>

namespace morsel {

class JsonReader;
class JsonWriter;

// The stored form of the equipped menu, members in this order.
struct PlayerMenuJSON
{
    struct SelectedIngredient
    {
        IngredientType Type = IngredientType::NONE;
        std::string Id;
    };

    // Always written as 0 and ignored when read.
    std::int32_t IngredientCount = 0;
    std::vector<SelectedIngredient> SelectedIngredients;
    std::vector<std::string> NewIngredients;

    void Read(JsonReader& document);
    void Write(JsonWriter& document) const;
};

} // namespace morsel
