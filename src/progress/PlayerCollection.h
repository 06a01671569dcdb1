#pragma once

#include "engine/core/Event.h"
#include "foundation/content/CardEffectsUtils.h"
#include "progress/OrderedTable.h"
#include "progress/PlayerDataPart.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace morsel {

// What the player has met and owns: how often each client was met, the client cards owned,
// the experience of each ingredient owned (an ingredient is owned exactly when it has an
// entry), the profile pictures owned, and the cards and ingredients still marked new. Tables
// list their entries in the order of first insertion. Stored under "playerCollection".
class PlayerCollection : public PlayerDataPart
{
public:
    PlayerCollection() = default;
    // A copy starts empty: the state is the player's.
    PlayerCollection(const PlayerCollection& other) : PlayerDataPart(other) {}

    // Raised when an ingredient is obtained for the first time, after the menu has taken it.
    static inline engine::Event<> OnNewIngredientObtained;

    static constexpr std::string_view c_ppName = "playerCollection";

    std::string_view Key() const override { return c_ppName; }

    // Counts one more meeting; saves.
    void EncounterClient(std::string_view id);
    int GetEncounter(std::string_view id) const;
    // Marks the card owned and new; saves.
    void AddClientCard(std::string_view id);
    bool HasClientCard(std::string_view id) const;

    // Adds experience; a first-time ingredient is marked new here and in the menu, which may
    // equip it. Saves, after the menu's own save.
    void IncreaseIngredientXp(std::string_view id, int xp);
    // Grants a starting ingredient: its first experience when it has none, else nothing more
    // than a save.
    void GetIngredient(std::string_view id);
    int GetIngredientXp(std::string_view id) const;
    bool HasIngredient(std::string_view id) const;
    // 0 when not owned, else the level its experience gives.
    int GetIngredientLevel(std::string_view id) const;
    // At the level past the level curve's last point; never for one not owned.
    bool IsIngredientMaxLevel(std::string_view id) const;

    // Adds the profile picture once; saves only then.
    void GetProfile(std::string_view id);
    bool HasProfile(std::string_view id) const;

    // The sum of the values of the owned cards with that effect whose client the catalog
    // still knows, read anew at every call.
    float GetModifier(CardEffect effect) const;

    const std::vector<std::string>& NewClientCards() const { return m_newClientCards; }
    const std::vector<std::string>& NewIngredients() const { return m_newIngredients; }
    // These two leave the saving to the part's next save.
    void RemoveNewClientCard(std::string_view id);
    void RemoveNewIngredient(std::string_view id);
    // Empties both new lists; saves.
    void ClearNewCollection();

protected:
    void ReadDocument(JsonReader& document) override;
    void WriteDocument(JsonWriter& document) const override;
    void SetNewPlayerState() override;
    // Grants the ingredients and the profiles that the catalogs give from the first start.
    void OnLoaded() override;

private:
    OrderedTable<std::string, std::int32_t> m_clientEncounters;
    OrderedTable<std::string, bool> m_clientCards;
    OrderedTable<std::string, std::int32_t> m_ingredientXp;
    std::vector<std::string> m_profiles;
    std::vector<std::string> m_newClientCards;
    std::vector<std::string> m_newIngredients;
};

} // namespace morsel
