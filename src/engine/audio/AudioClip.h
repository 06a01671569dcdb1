#pragma once

#include "engine/audio/AudioStream.h"

#include <cstdint>
#include <filesystem>
#include <future>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// A sound: 16-bit samples, mono or stereo. A clip read from a file knows its length
// at once and decodes its samples in the background when first wanted; once the
// sound device holds a copy it may let them go, and decodes again if asked. A long
// one (music) is rather streamed to the device, a piece at a time.
class AudioClip
{
public:
    // Reads an Ogg Vorbis file; null, with a log line, when it cannot.
    static std::shared_ptr<AudioClip> LoadOgg(const std::filesystem::path& path);
    // The same for a packed resource of the current set: "Sounds/sfx_button".
    static std::shared_ptr<AudioClip> Load(std::string_view name);
    // Interleaved samples already in memory.
    static std::shared_ptr<AudioClip> FromSamples(std::string name, int channels, int sampleRate,
                                                  std::vector<std::int16_t> samples);

    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& Name() const { return m_name; }
    int Channels() const { return m_channels; }
    int SampleRate() const { return m_sampleRate; }
    std::int64_t Frames() const { return m_frames; }
    double Length() const { return static_cast<double>(m_frames) / m_sampleRate; }

    // Whether the samples are ready; starts decoding them when they are not.
    bool IsDecoded() const;
    // The samples, waiting for the decoding if it still runs. Empty if it failed.
    const std::vector<std::int16_t>& Samples() const;
    // Frees the samples of a clip read from a file, for when a copy is held elsewhere.
    void ReleaseSamples();

    // Whether the device should be given the clip in pieces rather than whole.
    bool Streams() const;
    // A new stream of the clip from its start; null for a clip not read from a file.
    std::unique_ptr<AudioStream> OpenStream() const;

private:
    struct Decoded
    {
        std::vector<std::int16_t> samples;
        std::string error;
    };
    AudioClip(std::string name, int channels, int sampleRate, std::int64_t frames);
    void StartDecoding() const;

    std::string m_name;
    std::filesystem::path m_path; // empty for samples given in memory
    int m_channels;
    int m_sampleRate;
    std::int64_t m_frames;
    mutable std::future<Decoded> m_decoding;
    mutable std::vector<std::int16_t> m_samples;
    mutable bool m_hasSamples = false; // m_samples holds the whole sound (or what a damaged file gave)
    mutable bool m_streamFailed = false;
};

} // namespace engine
