#pragma once

#include "engine/platform/PreferenceBatch.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class PreferenceDatabase;

// The player's key-value store. Reads and writes work in memory. Flush hands every
// write so far to the disk, and all that is flushed within one frame is committed
// as one transaction when the host ends the frame, so a group of saves made in one
// frame is stored whole or not at all, wherever the process is killed.
class PreferenceStore
{
public:
    enum class OpenResult
    {
        Opened,
        InUse, // another running copy holds this store: the host should say so and exit
        Failed,
    };

    // A store in memory only, until Open gives it a file: its commits keep nothing.
    PreferenceStore();
    ~PreferenceStore();
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    // The last store made that is still alive, for game code.
    static PreferenceStore* Current();
    // $XDG_DATA_HOME/<application>/preferences.db, by default under ~/.local/share.
    static std::filesystem::path DefaultPath(std::string_view application);

    // Replaces what is in memory by what the file holds (creating it if needed).
    OpenResult Open(const std::filesystem::path& path);
    bool IsOpen() const { return m_database != nullptr; }

    // A key that is missing, or holds another kind of value, reads as the fallback.
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetFloat(std::string_view key, float value) { Set(key, value); }
    void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Hands every write made so far to the disk; it is committed at the end of the frame.
    void Flush();

    // Host side. At the end of each frame: commits what was flushed since the last
    // try. A failed write is logged, kept, and tried again after the next flush.
    void EndFrame();
    // On focus loss and quit: commits all that is flushed and not yet stored, at once.
    bool CommitNow();
    // Whether something flushed is not stored yet.
    bool HasUncommitted() const { return !m_flushed.IsEmpty(); }

private:
    void Set(std::string_view key, PreferenceValue value);
    const PreferenceValue* Find(std::string_view key) const;
    void MarkChanged(std::string_view key);

    std::map<std::string, PreferenceValue, std::less<>> m_values;
    PreferenceBatch m_unflushed; // changed keys only; values are taken at the flush
    PreferenceBatch m_flushed;
    bool m_flushedSinceTry = false;
    std::unique_ptr<PreferenceDatabase> m_database;
    PreferenceStore* m_previous = nullptr;
};

} // namespace engine
