#pragma once

#include "foundation/utils/Singleton.h"

#include <string>
#include <string_view>

namespace morsel {

// The layer over the player's preference store: typed reads that write their default back,
// the settings flags, and the version check that erases a store of another version.
// Booleans are stored as 1 and 0, and only 1 reads as true. Nothing here flushes but
// ForceSave, so a changed setting reaches the disk with the next part save.
class SaveManager : public Singleton<SaveManager>
{
public:
    // The version a store must carry in "v" to be kept; an erased store is marked with it.
    const std::string& SaveVersion() const { return m_saveVersion; }
    void SetSaveVersion(std::string version) { m_saveVersion = std::move(version); }

    void OnStart() override { CheckSaveVersion(); }
    // Erases the store when "v" holds another version. A store without "v" is kept as it is:
    // only an erasure writes it.
    void CheckSaveVersion();
    // Deletes every key, then writes "v".
    void ClearSave();

    // The stored value, or, when the key is absent, the default, which is written under it.
    static int GetInt(std::string_view id, int defaultValue);
    static bool GetBool(std::string_view id, bool defaultValue);
    static std::string GetString(std::string_view id, std::string_view defaultValue);
    static float GetFloat(std::string_view id, float defaultValue);
    static void SetInt(std::string_view id, int value);
    static void SetBool(std::string_view id, bool value);
    static void SetString(std::string_view id, std::string_view value);
    static void SetFloat(std::string_view id, float value);
    // Hands every write so far to permanent storage.
    static void ForceSave();

    static bool GetSoundEnabled() { return GetBool("SoundEnabled", true); }
    static void SetSoundEnabled(bool enabled) { SetBool("SoundEnabled", enabled); }
    static bool GetMusicEnabled() { return GetBool("MusicEnabled", true); }
    static void SetMusicEnabled(bool enabled) { SetBool("MusicEnabled", enabled); }
    static bool GetHapticsEnabled() { return GetBool("HapticsEnabled", true); }
    static void SetHapticsEnabled(bool enabled) { SetBool("HapticsEnabled", enabled); }
    static bool GetPostProcessEnabled() { return GetBool("PostProcessEnabled", false); }
    static void SetPostProcessEnabled(bool enabled) { SetBool("PostProcessEnabled", enabled); }
    static bool GetNotificationsEnabled() { return GetBool("NotificationsEnabled", true); }
    static void SetNotificationsEnabled(bool enabled) { SetBool("NotificationsEnabled", enabled); }
    // Whether the review prompt has been shown.
    static bool GetSawRatingView() { return GetBool("SawRatingView", false); }
    static void SetSawRatingView(bool saw) { SetBool("SawRatingView", saw); }
    // The answers of the consent screen.
    static bool GetSawGDPR() { return GetBool("SawGDPR", false); }
    static void SetSawGDPR(bool saw) { SetBool("SawGDPR", saw); }
    static bool GetAcceptedGDPR() { return GetBool("AcceptedGDPR", false); }
    static void SetAcceptedGDPR(bool accepted) { SetBool("AcceptedGDPR", accepted); }
    static bool GetNotificationsRequested() { return GetBool("NotificationsRequested", false); }
    static void SetNotificationsRequested(bool requested) { SetBool("NotificationsRequested", requested); }

    // A level counter, from 1.
    static int GetLevel() { return GetInt("Level", 1); }
    static void SetLevel(int level) { SetInt("Level", level); }
    static void ForceLevel(int level) { SetLevel(level); }
    static void GoToNextLevel() { SetLevel(GetLevel() + 1); }
    // Never below 1.
    static void GoToPrevLevel();
    static int GetLevelTries() { return GetInt("LevelTries", 0); }
    static void AddLevelTry() { SetInt("LevelTries", GetLevelTries() + 1); }
    static void ResetLevelTries() { SetInt("LevelTries", 0); }
    static int GetGameCount() { return GetInt("GameCount", 0); }
    static void SetGameCount(int count) { SetInt("GameCount", count); }
    static void CountNewGame() { SetGameCount(GetGameCount() + 1); }

private:
    std::string m_saveVersion = "1.0";
};

} // namespace morsel
