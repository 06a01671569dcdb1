#include "progress/PlayerCollection.h"

#include "foundation/content/Constants.h"
#include "foundation/content/JsonReader.h"
#include "play/ClientManager.h"
#include "play/IngredientManager.h"
#include "progress/AddClamped.h"
#include "progress/PlayerCollectionJSON.h"
#include "progress/PlayerData.h"
#include "progress/PlayerMenu.h"
#include "progress/ProfileManager.h"

#include <algorithm>

namespace morsel {
namespace {

bool Contains(const std::vector<std::string>& list, std::string_view id)
{
    return std::find(list.begin(), list.end(), id) != list.end();
}

void Remove(std::vector<std::string>& list, std::string_view id)
{
    if (const auto found = std::find(list.begin(), list.end(), id); found != list.end())
        list.erase(found);
}

} // namespace

void PlayerCollection::EncounterClient(std::string_view id)
{
    m_clientEncounters.Set(std::string(id), AddClamped(GetEncounter(id), 1));
    Save();
}

int PlayerCollection::GetEncounter(std::string_view id) const
{
    const std::int32_t* count = m_clientEncounters.Find(id);
    return count ? *count : 0;
}

void PlayerCollection::AddClientCard(std::string_view id)
{
    m_clientCards.Set(std::string(id), true);
    m_newClientCards.emplace_back(id);
    Save();
}

bool PlayerCollection::HasClientCard(std::string_view id) const
{
    const bool* owned = m_clientCards.Find(id);
    return owned && *owned;
}

void PlayerCollection::IncreaseIngredientXp(std::string_view id, int xp)
{
    if (std::int32_t* owned = m_ingredientXp.Find(id)) {
        *owned = AddClamped(*owned, xp);
    } else {
        m_ingredientXp.Set(std::string(id), xp);
        m_newIngredients.emplace_back(id);
        if (PlayerMenu* menu = PlayerData::Part<PlayerMenu>())
            menu->AddNewIngredient(id);
        OnNewIngredientObtained.Raise();
    }
    Save();
}

void PlayerCollection::GetIngredient(std::string_view id)
{
    IncreaseIngredientXp(id, GetIngredientXp(id) <= 0 ? Constants::INITIAL_INGREDIENT_XP : 0);
}

int PlayerCollection::GetIngredientXp(std::string_view id) const
{
    const std::int32_t* xp = m_ingredientXp.Find(id);
    return xp ? *xp : 0;
}

bool PlayerCollection::HasIngredient(std::string_view id) const
{
    return m_ingredientXp.Find(id) != nullptr;
}

int PlayerCollection::GetIngredientLevel(std::string_view id) const
{
    const std::int32_t* xp = m_ingredientXp.Find(id);
    const IngredientManager* ingredients = IngredientManager::Instance();
    return xp && ingredients ? ingredients->GetIngredientLevel(id, *xp) : 0;
}

bool PlayerCollection::IsIngredientMaxLevel(std::string_view id) const
{
    const IngredientManager* ingredients = IngredientManager::Instance();
    return HasIngredient(id) && ingredients && ingredients->IsMaxLevel(GetIngredientLevel(id));
}

void PlayerCollection::GetProfile(std::string_view id)
{
    if (HasProfile(id))
        return;
    m_profiles.emplace_back(id);
    Save();
}

bool PlayerCollection::HasProfile(std::string_view id) const
{
    return Contains(m_profiles, id);
}

float PlayerCollection::GetModifier(CardEffect effect) const
{
    const ClientManager* clients = ClientManager::Instance();
    float modifier = 0;
    if (!clients)
        return modifier;
    for (const auto& [id, owned] : m_clientCards) {
        if (!owned)
            continue;
        if (const auto client = clients->GetClient(id); client && client->CardEffect == effect)
            modifier += client->CardValue;
    }
    return modifier;
}

void PlayerCollection::RemoveNewClientCard(std::string_view id)
{
    Remove(m_newClientCards, id);
}

void PlayerCollection::RemoveNewIngredient(std::string_view id)
{
    Remove(m_newIngredients, id);
}

void PlayerCollection::ClearNewCollection()
{
    m_newClientCards.clear();
    m_newIngredients.clear();
    Save();
}

void PlayerCollection::ReadDocument(JsonReader& document)
{
    PlayerCollectionJSON record;
    record.Read(document);
    if (!document.Ok())
        return;
    SetNewPlayerState();
    for (const auto& info : record.ClientInfos) {
        m_clientEncounters.Set(info.Id, info.EncounterCount);
        m_clientCards.Set(info.Id, info.HasCard);
    }
    for (const auto& info : record.IngredientInfos)
        m_ingredientXp.Set(info.Id, info.Xp);
    m_profiles.insert(m_profiles.end(), record.Profiles.begin(), record.Profiles.end());
    m_newClientCards.insert(m_newClientCards.end(), record.NewClientCards.begin(),
                            record.NewClientCards.end());
    m_newIngredients.insert(m_newIngredients.end(), record.NewIngredients.begin(),
                            record.NewIngredients.end());
}

void PlayerCollection::WriteDocument(JsonWriter& document) const
{
    PlayerCollectionJSON record;
    for (const auto& [id, count] : m_clientEncounters)
        record.ClientInfos.push_back({id, count, HasClientCard(id)});
    for (const auto& [id, xp] : m_ingredientXp)
        record.IngredientInfos.push_back({id, xp});
    record.Profiles = m_profiles;
    record.NewClientCards = m_newClientCards;
    record.NewIngredients = m_newIngredients;
    record.Write(document);
}

void PlayerCollection::SetNewPlayerState()
{
    m_clientEncounters.Clear();
    m_clientCards.Clear();
    m_ingredientXp.Clear();
    m_profiles.clear();
    m_newClientCards.clear();
    m_newIngredients.clear();
}

void PlayerCollection::OnLoaded()
{
    if (const IngredientManager* ingredients = IngredientManager::Instance())
        for (const auto& ingredient : ingredients->AllIngredients())
            if (ingredient->Unlocked)
                GetIngredient(ingredient->Id);
    if (const ProfileManager* profiles = ProfileManager::Instance())
        for (const auto& profile : profiles->AllProfiles())
            if (profile->Unlocked)
                GetProfile(profile->Id);
}

} // namespace morsel
