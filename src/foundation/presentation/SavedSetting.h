#pragma once

namespace morsel {

// The player's switches that the presentation services follow.
enum class SavedSetting
{
    Sound,
    Music,
    Haptics,
    PostProcess,
};

// The saved state of a switch, or its default (on, except post-processing) when never saved.
bool ReadSavedSetting(SavedSetting setting);

} // namespace morsel
