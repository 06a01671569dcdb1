/*
 * Maps the stored menu to and from JSON under keys that Read and Write must keep identical. Each
 * equipped ingredient is a pair of type and id, and Read appends these pairs, so it expects a
 * fresh record, as PlayerMenu gives it.
 */
#include "progress/PlayerMenuJSON.h"

#include "foundation/content/JsonReader.h"
#include "foundation/content/JsonWriter.h"

namespace morsel {

void PlayerMenuJSON::Read(JsonReader& document)
{
    document.Read("IngredientCount", IngredientCount);
    document.ReadEach("SelectedIngredients", [this](JsonReader& item) {
        SelectedIngredient& selected = SelectedIngredients.emplace_back();
        item.Read("Type", selected.Type);
        item.Read("Id", selected.Id);
    });
    document.Read("NewIngredients", NewIngredients);
}

void PlayerMenuJSON::Write(JsonWriter& document) const
{
    document.Write("IngredientCount", IngredientCount);
    document.WriteEach("SelectedIngredients", SelectedIngredients,
                       [](JsonWriter& item, const SelectedIngredient& selected) {
                           item.Write("Type", selected.Type);
                           item.Write("Id", selected.Id);
                       });
    document.Write("NewIngredients", NewIngredients);
}

} // namespace morsel
