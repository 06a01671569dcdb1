#include "progress/PlayerData.h"

#include "engine/core/Object.h"

#include <algorithm>

namespace morsel {
namespace {

// Where a key stands in the load order; keys the hub does not know come last.
std::size_t Rank(std::string_view key)
{
    return static_cast<std::size_t>(
        std::find(PlayerData::PART_KEYS.begin(), PlayerData::PART_KEYS.end(), key) -
        PlayerData::PART_KEYS.begin());
}

} // namespace

void PlayerData::OnCreate()
{
    Singleton<PlayerData>::OnCreate();
    if (Instance() != this)
        return;
    std::vector<PlayerDataPart*> parts;
    for (std::size_t index = 0; index < GetObject().ComponentCount(); ++index)
        if (auto* part = dynamic_cast<PlayerDataPart*>(&GetObject().ComponentAt(index)))
            parts.push_back(part);
    std::stable_sort(parts.begin(), parts.end(), [](const PlayerDataPart* a, const PlayerDataPart* b) {
        return Rank(a->Key()) < Rank(b->Key());
    });
    m_parts.assign(parts.begin(), parts.end());
}

void PlayerData::OnFocusChanged(bool focused)
{
    if (!focused)
        Save();
}

void PlayerData::OnQuit()
{
    Save();
}

void PlayerData::Load()
{
    for (const auto& part : m_parts)
        if (part)
            part->Load();
    m_loaded = true;
}

void PlayerData::Save()
{
    for (const auto& part : m_parts)
        if (part)
            part->Save();
}

bool PlayerData::IsLoaded()
{
    const PlayerData* hub = Instance();
    return hub && hub->m_loaded;
}

} // namespace morsel
