#pragma once

#include "engine/audio/AudioClip.h"

#include <cstdint>
#include <memory>
#include <string>

namespace morsel {

// One sound of the sound manager's list, authored with the scene.
struct SoundAsset
{
    // Listed in the "SoundIds" table, and once in the list.
    std::string id;
    std::shared_ptr<engine::AudioClip> clip;
    // The source volume when it plays, times the caller's volume.
    float volume = 1;
    // How many copies of it may play at the same time.
    std::int32_t maxSources = 1;
    bool loop = false;
    // The id of the mixer group its sources play through.
    std::string soundGroup;
};

} // namespace morsel
