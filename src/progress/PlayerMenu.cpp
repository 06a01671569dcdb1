/*
 * Keeps one equipped ingredient per type and the list of ingredients marked new, and merges both
 * with the stored document. Ingredients may be granted before the load, so ReadDocument puts the
 * stored menu first and lets the grants fill what is left. OnLoaded then equips owned ingredients
 * for types still empty and saves if the result differs from what was stored. Only ids are saved;
 * loading looks them up again in the IngredientManager.
 */
#include "progress/PlayerMenu.h"

#include "foundation/content/JsonReader.h"
#include "foundation/content/LevelData.h"
#include "play/IngredientManager.h"
#include "progress/PlayerMenuJSON.h"

#include <algorithm>
#include <array>
#include <utility>

namespace morsel {
namespace {

// The types that EquipOwnedForEmptyTypes fills after a load; a type left out of this list is not
// equipped there.
constexpr std::array<IngredientType, 5> kIngredientTypes{IngredientType::CEREAL, IngredientType::PLANT,
                                                         IngredientType::MEAT, IngredientType::DAIRY,
                                                         IngredientType::CONFECTION};

bool Contains(const std::vector<std::string>& list, std::string_view id)
{
    return std::find(list.begin(), list.end(), id) != list.end();
}

} // namespace

void PlayerMenu::AddNewIngredient(std::string_view id)
{
    if (!Contains(m_newIngredients, id))
        m_newIngredients.emplace_back(id);
    const IngredientManager* ingredients = IngredientManager::Instance();
    // An unknown id, or a call while there is no manager, still marks the id as new but equips
    // nothing. Equipping here does not raise OnIngredientSelected.
    if (auto ingredient = ingredients ? ingredients->GetIngredientForId(id) : nullptr;
        ingredient && !HasIngredientType(ingredient->Type))
        m_selectedIngredients.Set(ingredient->Type, ingredient);
    // Tells OnLoaded to save once the stored menu has been merged with this change.
    if (!IsLoaded())
        m_changedBeforeLoad = true;
    Save();
}

void PlayerMenu::SelectIngredient(const std::shared_ptr<const IngredientData>& ingredient)
{
    // Null is ignored: the equipped ingredient stays, and nothing is raised or saved.
    if (!ingredient)
        return;
    m_selectedIngredients.Set(ingredient->Type, ingredient);
    OnIngredientSelected.Raise(ingredient);
    Save();
}

std::shared_ptr<const IngredientData> PlayerMenu::GetIngredient(IngredientType type) const
{
    // Find gives a pointer to the stored shared pointer, so a missing type has to be told apart
    // before it is dereferenced.
    const auto* ingredient = type != IngredientType::NONE ? m_selectedIngredients.Find(type) : nullptr;
    return ingredient ? *ingredient : nullptr;
}

bool PlayerMenu::HasIngredientType(IngredientType type) const
{
    return GetIngredient(type) != nullptr;
}

bool PlayerMenu::HasAllNeededIngredients(const LevelData& level) const
{
    return std::all_of(level.IngredientTypes.begin(), level.IngredientTypes.end(),
                       [this](IngredientType type) { return HasIngredientType(type); });
}

std::vector<std::shared_ptr<const IngredientData>> PlayerMenu::GetIngredients(const LevelData& level) const
{
    std::vector<std::shared_ptr<const IngredientData>> ingredients;
    for (IngredientType type : level.IngredientTypes) {
        auto ingredient = GetIngredient(type);
        // One gap empties the whole result: a level that needs CEREAL and MEAT gets no list at all
        // while MEAT is missing. A level without types also yields an empty list, so
        // HasAllNeededIngredients is what tells the two apart.
        if (!ingredient)
            return {};
        ingredients.push_back(std::move(ingredient));
    }
    return ingredients;
}

void PlayerMenu::RemoveNewIngredient(std::string_view id)
{
    // Erasing one match is enough, because both places that add to the list check for duplicates.
    if (const auto found = std::find(m_newIngredients.begin(), m_newIngredients.end(), id);
        found != m_newIngredients.end())
        m_newIngredients.erase(found);
}

void PlayerMenu::ClearNewIngredients()
{
    m_newIngredients.clear();
    Save();
}

void PlayerMenu::ReadDocument(JsonReader& document)
{
    PlayerMenuJSON record;
    record.Read(document);
    // The record is local, so a document that fails to read leaves the current menu and the grants
    // as they were.
    if (!document.Ok())
        return;
    // What the collection's grants did before this load comes after what was stored.
    const auto granted = std::exchange(m_selectedIngredients, {});
    const auto grantedNew = std::exchange(m_newIngredients, {});
    const IngredientManager* ingredients = IngredientManager::Instance();
    // An id the catalog does not know is skipped, which leaves its type open for a grant below or
    // for OnLoaded.
    for (const auto& selected : record.SelectedIngredients)
        if (auto ingredient = ingredients ? ingredients->GetIngredientForId(selected.Id) : nullptr)
            m_selectedIngredients.Set(selected.Type, std::move(ingredient));
    // With MEAT stored and both MEAT and DAIRY granted, the stored MEAT stays and only DAIRY is
    // taken from the grants.
    for (const auto& [type, ingredient] : granted)
        if (!HasIngredientType(type))
            m_selectedIngredients.Set(type, ingredient);
    // Stored marks come first and repeats are dropped: stored x, y and granted y, z give x, y, z.
    for (const auto& list : {record.NewIngredients, grantedNew})
        for (const std::string& id : list)
            if (!Contains(m_newIngredients, id))
                m_newIngredients.push_back(id);
}

void PlayerMenu::WriteDocument(JsonWriter& document) const
{
    PlayerMenuJSON record;
    // The ingredient is dereferenced unchecked, so a null must not be put into the table.
    for (const auto& [type, ingredient] : m_selectedIngredients)
        record.SelectedIngredients.push_back({type, ingredient->Id});
    record.NewIngredients = m_newIngredients;
    record.Write(document);
}

void PlayerMenu::OnLoaded()
{
    // Called on its own line because inside the condition below it would be skipped whenever
    // m_changedBeforeLoad is true.
    const bool equippedNow = EquipOwnedForEmptyTypes();
    if (m_changedBeforeLoad || equippedNow)
        Save();
    m_changedBeforeLoad = false;
}

bool PlayerMenu::EquipOwnedForEmptyTypes()
{
    const IngredientManager* ingredients = IngredientManager::Instance();
    if (!ingredients)
        return false;
    bool equipped = false;
    for (IngredientType type : kIngredientTypes) {
        if (HasIngredientType(type))
            continue;
        const auto owned = ingredients->GetIngredientsForType(type, true);
        if (owned.empty())
            continue;
        m_selectedIngredients.Set(type, owned.front());
        equipped = true;
    }
    return equipped;
}

} // namespace morsel
