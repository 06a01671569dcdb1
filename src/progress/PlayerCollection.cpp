#include "progress/PlayerCollection.h"

#include "foundation/content/Constants.h"
#include "foundation/content/JsonReader.h"
#include "play/ClientManager.h"
#include "play/IngredientManager.h"
#include "progress/PlayerCollectionJSON.h"
#include "progress/PlayerData.h"
#include "progress/PlayerMenu.h"
#include "progress/ProfileManager.h"

#include <algorithm>
#include <limits>

namespace morsel {
namespace {

template <typename Value> Value* Find(std::vector<std::pair<std::string, Value>>& table, std::string_view id)
{
    for (auto& [key, value] : table)
        if (key == id)
            return &value;
    return nullptr;
}

template <typename Value>
const Value* Find(const std::vector<std::pair<std::string, Value>>& table, std::string_view id)
{
    for (const auto& [key, value] : table)
        if (key == id)
            return &value;
    return nullptr;
}

// An existing entry keeps its place.
template <typename Value>
void Set(std::vector<std::pair<std::string, Value>>& table, std::string_view id, Value value)
{
    if (Value* entry = Find(table, id))
        *entry = value;
    else
        table.emplace_back(std::string(id), value);
}

// Counts and experience stop at the limits of their 32 bits.
std::int32_t SaturatingAdd(std::int32_t a, std::int32_t b)
{
    const long long sum = static_cast<long long>(a) + b;
    return static_cast<std::int32_t>(std::clamp<long long>(sum, std::numeric_limits<std::int32_t>::min(),
                                                           std::numeric_limits<std::int32_t>::max()));
}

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
    const std::int32_t* count = Find(m_clientEncounters, id);
    Set(m_clientEncounters, id, SaturatingAdd(count ? *count : 0, 1));
    Save();
}

int PlayerCollection::GetEncounter(std::string_view id) const
{
    const std::int32_t* count = Find(m_clientEncounters, id);
    return count ? *count : 0;
}

void PlayerCollection::AddClientCard(std::string_view id)
{
    Set(m_clientCards, id, true);
    m_newClientCards.emplace_back(id);
    Save();
}

bool PlayerCollection::HasClientCard(std::string_view id) const
{
    const bool* owned = Find(m_clientCards, id);
    return owned && *owned;
}

void PlayerCollection::IncreaseIngredientXp(std::string_view id, int xp)
{
    if (std::int32_t* owned = Find(m_ingredientXp, id)) {
        *owned = SaturatingAdd(*owned, xp);
    } else {
        m_ingredientXp.emplace_back(std::string(id), xp);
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
    const std::int32_t* xp = Find(m_ingredientXp, id);
    return xp ? *xp : 0;
}

bool PlayerCollection::HasIngredient(std::string_view id) const
{
    return Find(m_ingredientXp, id) != nullptr;
}

int PlayerCollection::GetIngredientLevel(std::string_view id) const
{
    const std::int32_t* xp = Find(m_ingredientXp, id);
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
        Set(m_clientEncounters, info.Id, info.EncounterCount);
        Set(m_clientCards, info.Id, info.HasCard);
    }
    for (const auto& info : record.IngredientInfos)
        Set(m_ingredientXp, info.Id, info.Xp);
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
    m_clientEncounters.clear();
    m_clientCards.clear();
    m_ingredientXp.clear();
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
