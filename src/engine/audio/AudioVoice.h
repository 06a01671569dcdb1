#pragma once

#include "engine/audio/AudioStream.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class AudioClip;
class AudioSource;

// One clip being played for a source: its place in the clip, kept by the scene's
// clock so that sounds end on time with or without a sound device.
struct AudioVoice
{
    AudioSource* owner = nullptr;
    std::shared_ptr<AudioClip> clip;
    double position = 0; // seconds into the clip
    float volumeScale = 1;
    bool oneShot = false;
    bool paused = false;
    std::uint32_t deviceSource = 0; // 0 without a device, or while the clip decodes
    float deviceGain = -1;
    float devicePitch = -1;
    // A streamed clip: where its pieces come from, and the device buffers they take turns in.
    std::unique_ptr<AudioStream> stream;
    std::vector<std::uint32_t> streamBuffers;
};

} // namespace engine
