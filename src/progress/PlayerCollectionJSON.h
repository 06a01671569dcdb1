#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace morsel {

class JsonReader;
class JsonWriter;

// The stored form of the collection, members in this order.
struct PlayerCollectionJSON
{
    struct ClientInfo
    {
        std::string Id;
        std::int32_t EncounterCount = 0;
        bool HasCard = false;
    };
    struct IngredientInfo
    {
        std::string Id;
        std::int32_t Xp = 0;
    };

    std::vector<ClientInfo> ClientInfos;
    std::vector<IngredientInfo> IngredientInfos;
    std::vector<std::string> Profiles;
    std::vector<std::string> NewClientCards;
    std::vector<std::string> NewIngredients;

    void Read(JsonReader& document);
    void Write(JsonWriter& document) const;
};

} // namespace morsel
