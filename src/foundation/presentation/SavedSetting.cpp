/*
 * Maps a switch to its preference name and default, then reads the current preference store, using
 * the default when there is no store or no saved value.
 */
#include "foundation/presentation/SavedSetting.h"

#include "engine/platform/PreferenceStore.h"

namespace morsel {
namespace {

struct Key
{
    const char* name;
    bool fallback;
};

Key KeyOf(SavedSetting setting)
{
    switch (setting) {
    case SavedSetting::Sound:
        return {"SoundEnabled", true};
    case SavedSetting::Music:
        return {"MusicEnabled", true};
    case SavedSetting::Haptics:
        return {"HapticsEnabled", true};
    case SavedSetting::PostProcess:
        return {"PostProcessEnabled", false};
    }
    // Reached only by a value outside the enumerators. The switch has no default label, so a
    // compiler can warn when a new enumerator lacks its case.
    return {"", false};
}

} // namespace

bool ReadSavedSetting(SavedSetting setting)
{
    const Key key = KeyOf(setting);
    const engine::PreferenceStore* store = engine::PreferenceStore::Current();
    if (!store || !store->HasKey(key.name))
        return key.fallback;
    // A switch is stored as an integer and is on only as 1.
    return store->GetInt(key.name) == 1;
}

} // namespace morsel
