#pragma once

#include "engine/core/Event.h"
#include "foundation/content/IngredientData.h"
#include "progress/OrderedTable.h"
#include "progress/PlayerDataPart.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace morsel {

struct LevelData;

// The equipped menu: at most one catalog ingredient per ingredient type, the ones a level
// plays with, listed in the order the types were first equipped, and the ingredients still
// marked new on the menu screen. Stored under "playerMenu".
//
// After loading, every type of which the player owns an ingredient has one equipped: a type
// whose equipped ingredient left the catalog, or whose document was lost, takes the first
// owned ingredient of the type in catalog order.
class PlayerMenu : public PlayerDataPart
{
public:
    PlayerMenu() = default;
    // A copy starts empty: the state is the player's.
    PlayerMenu(const PlayerMenu& other) : PlayerDataPart(other) {}

    // Raised when the player equips an ingredient, before the save.
    static inline engine::Event<std::shared_ptr<const IngredientData>> OnIngredientSelected;

    static constexpr std::string_view c_ppName = "playerMenu";

    std::string_view Key() const override { return c_ppName; }

    // For an ingredient obtained for the first time: marks it new and equips it when its type
    // has nothing equipped; saves.
    void AddNewIngredient(std::string_view id);
    // Equips it in place of the type's ingredient; saves.
    void SelectIngredient(const std::shared_ptr<const IngredientData>& ingredient);
    // None for NONE or a type without one.
    std::shared_ptr<const IngredientData> GetIngredient(IngredientType type) const;
    bool HasIngredientType(IngredientType type) const;
    // Every type of the level has one equipped (true for a level without types).
    bool HasAllNeededIngredients(const LevelData& level) const;
    // The equipped ingredient of each type of the level, in the level's order; empty as soon
    // as one type has none.
    std::vector<std::shared_ptr<const IngredientData>> GetIngredients(const LevelData& level) const;

    const std::vector<std::string>& NewIngredients() const { return m_newIngredients; }
    // Leaves the saving to the part's next save.
    void RemoveNewIngredient(std::string_view id);
    // Empties the new list; saves.
    void ClearNewIngredients();

protected:
    void ReadDocument(JsonReader& document) override;
    void WriteDocument(JsonWriter& document) const override;
    // Keeps what the collection's grants equipped before the menu loaded.
    void SetNewPlayerState() override {}
    void OnLoaded() override;

private:
    // A type with owned ingredients and none equipped takes the first owned one.
    bool EquipOwnedForEmptyTypes();

    OrderedTable<IngredientType, std::shared_ptr<const IngredientData>> m_selectedIngredients;
    std::vector<std::string> m_newIngredients;
    // Changes made before the load, which the stored document does not hold yet.
    bool m_changedBeforeLoad = false;
};

} // namespace morsel
