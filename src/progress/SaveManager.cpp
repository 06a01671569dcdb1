/*
 * Passes typed reads and writes to the current preference store and erases that store when its
 * version differs. Reads also write, because a missing key is filled with its default.
 */
#include "progress/SaveManager.h"

#include "engine/platform/PreferenceStore.h"

#include <algorithm>

namespace morsel {
namespace {

// The host opens the store before the scene is made.
engine::PreferenceStore& Store()
{
    return *engine::PreferenceStore::Current();
}

constexpr std::string_view kVersionKey = "v";

} // namespace

void SaveManager::CheckSaveVersion()
{
    if (Store().HasKey(kVersionKey) && Store().GetString(kVersionKey) != m_saveVersion)
        ClearSave();
}

void SaveManager::ClearSave()
{
    Store().DeleteAll();
    // Must follow DeleteAll, which would remove the mark as well; the next version check then
    // finds a match.
    Store().SetString(kVersionKey, m_saveVersion);
}

int SaveManager::GetInt(std::string_view id, int defaultValue)
{
    // Once written, the first default wins: a later call with another default returns the stored
    // value.
    if (!Store().HasKey(id))
        Store().SetInt(id, defaultValue);
    return Store().GetInt(id, defaultValue);
}

bool SaveManager::GetBool(std::string_view id, bool defaultValue)
{
    // A missing flag with default true is stored as 1 and read back as true.
    return GetInt(id, defaultValue ? 1 : 0) == 1;
}

std::string SaveManager::GetString(std::string_view id, std::string_view defaultValue)
{
    if (!Store().HasKey(id))
        Store().SetString(id, defaultValue);
    return Store().GetString(id, defaultValue);
}

float SaveManager::GetFloat(std::string_view id, float defaultValue)
{
    if (!Store().HasKey(id))
        Store().SetFloat(id, defaultValue);
    return Store().GetFloat(id, defaultValue);
}

void SaveManager::SetInt(std::string_view id, int value)
{
    Store().SetInt(id, value);
}

void SaveManager::SetBool(std::string_view id, bool value)
{
    Store().SetInt(id, value ? 1 : 0);
}

void SaveManager::SetString(std::string_view id, std::string_view value)
{
    Store().SetString(id, value);
}

void SaveManager::SetFloat(std::string_view id, float value)
{
    Store().SetFloat(id, value);
}

void SaveManager::ForceSave()
{
    Store().Flush();
}

void SaveManager::GoToPrevLevel()
{
    // Level 4 becomes 3; at level 1 the subtraction gives 0, which max raises back to 1.
    SetLevel(std::max(1, GetLevel() - 1));
}

} // namespace morsel
