/*
 * Serves preferences from a map in memory and moves changes to the database in stages. A setter
 * changes the map and notes the key as unflushed; Flush copies the current values of those keys
 * into a second batch; EndFrame or CommitNow writes that batch. Stores also form a chain through a
 * static pointer, which Current reads.
 */
#include "engine/platform/PreferenceStore.h"

#include "engine/platform/PreferenceDatabase.h"

#include <cstdlib>

namespace engine {
namespace {

PreferenceStore*& CurrentStore()
{
    static PreferenceStore* current = nullptr;
    return current;
}

template <typename T> const T* As(const PreferenceValue* value)
{
    return value ? std::get_if<T>(value) : nullptr;
}

} // namespace

PreferenceStore::PreferenceStore() : m_previous(CurrentStore())
{
    CurrentStore() = this;
}

PreferenceStore::~PreferenceStore()
{
    // If A was made before B, destroying B makes A current again; a store that is not current
    // leaves the pointer alone.
    if (CurrentStore() == this)
        CurrentStore() = m_previous;
}

PreferenceStore* PreferenceStore::Current()
{
    return CurrentStore();
}

std::filesystem::path PreferenceStore::DefaultPath(std::string_view application)
{
    std::filesystem::path base;
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data)
        base = data;
    else if (const char* home = std::getenv("HOME"); home && *home)
        base = std::filesystem::path(home) / ".local" / "share";
    else
        base = std::filesystem::current_path();
    return base / application / "preferences.db";
}

PreferenceStore::OpenResult PreferenceStore::Open(const std::filesystem::path& path)
{
    // The old database is closed first to release its lock; otherwise opening the same path again
    // would find it in use.
    m_database.reset();
    PreferenceDatabase::Status status = PreferenceDatabase::Status::Failed;
    std::map<std::string, PreferenceValue, std::less<>> stored;
    m_database = PreferenceDatabase::Open(path, stored, status);
    if (!m_database)
        return status == PreferenceDatabase::Status::InUse ? OpenResult::InUse : OpenResult::Failed;
    m_values = std::move(stored);
    m_unflushed.Clear();
    m_flushed.Clear();
    m_flushedSinceTry = false;
    return OpenResult::Opened;
}

const PreferenceValue* PreferenceStore::Find(std::string_view key) const
{
    auto found = m_values.find(key);
    return found == m_values.end() ? nullptr : &found->second;
}

int PreferenceStore::GetInt(std::string_view key, int fallback) const
{
    const int* value = As<int>(Find(key));
    return value ? *value : fallback;
}

float PreferenceStore::GetFloat(std::string_view key, float fallback) const
{
    const float* value = As<float>(Find(key));
    return value ? *value : fallback;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view fallback) const
{
    const std::string* value = As<std::string>(Find(key));
    return value ? *value : std::string(fallback);
}

bool PreferenceStore::HasKey(std::string_view key) const
{
    return Find(key) != nullptr;
}

void PreferenceStore::Set(std::string_view key, PreferenceValue value)
{
    auto found = m_values.find(key);
    if (found == m_values.end())
        m_values.emplace(std::string(key), std::move(value));
    else
        found->second = std::move(value);
    MarkChanged(key);
}

void PreferenceStore::DeleteKey(std::string_view key)
{
    auto found = m_values.find(key);
    // A missing key needs no mark: it is not stored, or its removal is already noted.
    if (found == m_values.end())
        return;
    m_values.erase(found);
    MarkChanged(key);
}

void PreferenceStore::DeleteAll()
{
    m_values.clear();
    // Earlier unflushed changes are overtaken by the erase. The flushed batch stays, as it is
    // still due to be committed.
    m_unflushed.Clear();
    m_unflushed.clearAll = true;
}

void PreferenceStore::MarkChanged(std::string_view key)
{
    // The empty value is only a placeholder; Flush looks the real one up. Setting a key to 1 and
    // then 2 before a flush therefore stores 2.
    if (!m_unflushed.entries.contains(key))
        m_unflushed.entries.emplace(std::string(key), std::nullopt);
}

void PreferenceStore::Flush()
{
    if (m_unflushed.IsEmpty())
        return;
    if (m_unflushed.clearAll) {
        // A flushed erase makes the older uncommitted entries pointless.
        m_flushed.Clear();
        m_flushed.clearAll = true;
    }
    for (auto& [key, unused] : m_unflushed.entries) {
        const PreferenceValue* value = Find(key);
        m_flushed.entries.insert_or_assign(key, value ? std::optional(*value) : std::nullopt);
    }
    m_unflushed.Clear();
    m_flushedSinceTry = true;
}

void PreferenceStore::EndFrame()
{
    if (m_flushedSinceTry)
        CommitNow();
}

bool PreferenceStore::CommitNow()
{
    // Reset before the write, so a failure is not retried every frame but waits for another Flush
    // or a direct call.
    m_flushedSinceTry = false;
    if (m_flushed.IsEmpty())
        return true;
    // Without a database the batch is dropped and counts as committed; after a failed write it is
    // kept, and later flushes merge into it.
    if (m_database && !m_database->Write(m_flushed))
        return false;
    m_flushed.Clear();
    return true;
}

} // namespace engine
