#include "progress/PlayerCollectionJSON.h"

#include "foundation/content/JsonReader.h"
#include "foundation/content/JsonWriter.h"

namespace morsel {

void PlayerCollectionJSON::Read(JsonReader& document)
{
    document.ReadEach("ClientInfos", [this](JsonReader& item) {
        ClientInfo& info = ClientInfos.emplace_back();
        item.Read("Id", info.Id);
        item.Read("EncounterCount", info.EncounterCount);
        item.Read("HasCard", info.HasCard);
    });
    document.ReadEach("IngredientInfos", [this](JsonReader& item) {
        IngredientInfo& info = IngredientInfos.emplace_back();
        item.Read("Id", info.Id);
        item.Read("Xp", info.Xp);
    });
    document.Read("Profiles", Profiles);
    document.Read("NewClientCards", NewClientCards);
    document.Read("NewIngredients", NewIngredients);
}

void PlayerCollectionJSON::Write(JsonWriter& document) const
{
    document.WriteEach("ClientInfos", ClientInfos, [](JsonWriter& item, const ClientInfo& info) {
        item.Write("Id", info.Id);
        item.Write("EncounterCount", info.EncounterCount);
        item.Write("HasCard", info.HasCard);
    });
    document.WriteEach("IngredientInfos", IngredientInfos, [](JsonWriter& item, const IngredientInfo& info) {
        item.Write("Id", info.Id);
        item.Write("Xp", info.Xp);
    });
    document.Write("Profiles", Profiles);
    document.Write("NewClientCards", NewClientCards);
    document.Write("NewIngredients", NewIngredients);
}

} // namespace morsel
