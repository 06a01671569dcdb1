#pragma once

#include <cstdint>
#include <filesystem>
#include <future>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// A sound in memory: 16-bit samples, mono or stereo. A clip read from a file knows
// its length at once and decodes its samples in the background.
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

    bool IsDecoded() const;
    // The samples, waiting for the decoding if it still runs. Empty if it failed.
    const std::vector<std::int16_t>& Samples() const;

private:
    struct Decoded
    {
        std::vector<std::int16_t> samples;
        std::string error;
    };
    AudioClip(std::string name, int channels, int sampleRate, std::int64_t frames);

    std::string m_name;
    int m_channels;
    int m_sampleRate;
    std::int64_t m_frames;
    mutable std::future<Decoded> m_decoding;
    mutable std::vector<std::int16_t> m_samples;
};

} // namespace engine
