#pragma once

#include "engine/audio/AudioMixer.h"

namespace morsel {

// The game's mixer ("Mixer"). The engine's mixer is made in code rather than read from a
// packed file, so this lays out the scene's mixer the first time it is asked for:
//
//     Master
//       MusicSetting   "MusicVolume": the player's music switch
//         Music        "VolumeMusic"
//       SoundSetting   "EffectsVolume": the player's sound switch
//         Effects      "VolumeEffects"
//         Voices       "VolumeVoices"
//
// The switches sit on buses of their own, so that a group's volume and the player's switch
// above it never overwrite each other.
class GameMixer
{
public:
    GameMixer() = delete;

    // The current scene's mixer with the game's groups; none without a scene.
    static engine::AudioMixer* Load();
};

} // namespace morsel
