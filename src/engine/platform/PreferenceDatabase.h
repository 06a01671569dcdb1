#pragma once

#include "engine/platform/PreferenceBatch.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// The preference file: an SQLite table preferences(key TEXT PRIMARY KEY, value),
// held by one process at a time through a lock file beside it.
class PreferenceDatabase
{
public:
    enum class Status
    {
        Opened,
        InUse, // another running copy holds the store
        Failed,
    };
    using Values = std::map<std::string, PreferenceValue, std::less<>>;

    // Opens or creates the file and reads everything stored in it. A file that is
    // not a database is moved aside (never overwritten) and a fresh one started.
    static std::unique_ptr<PreferenceDatabase> Open(const std::filesystem::path& path, Values& values,
                                                    Status& status);
    ~PreferenceDatabase();
    PreferenceDatabase(const PreferenceDatabase&) = delete;
    PreferenceDatabase& operator=(const PreferenceDatabase&) = delete;

    const std::filesystem::path& Path() const { return m_path; }
    // Writes a batch as one transaction; on failure nothing of it is kept.
    bool Write(const PreferenceBatch& batch);

private:
    PreferenceDatabase(std::filesystem::path path, int lockFile);
    int Connect(Values& values);
    int ReadAll(Values& values);
    void Disconnect();
    int Execute(const char* sql);
    bool WriteEntries(const PreferenceBatch& batch);
    void LogFailure(const char* what) const;

    std::filesystem::path m_path;
    int m_lockFile = -1;
    sqlite3* m_db = nullptr;
    sqlite3_stmt* m_upsert = nullptr;
    sqlite3_stmt* m_delete = nullptr;
};

} // namespace engine
