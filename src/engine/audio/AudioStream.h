#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>

namespace engine {

// An Ogg Vorbis file read a piece at a time, for sounds too long to keep decoded
// (music): only the pieces queued on the device are in memory, not the whole sound.
class AudioStream
{
public:
    // Null, with a log line, when the file cannot be read.
    static std::unique_ptr<AudioStream> Open(const std::filesystem::path& path);
    ~AudioStream();
    AudioStream(const AudioStream&) = delete;
    AudioStream& operator=(const AudioStream&) = delete;

    int Channels() const { return m_channels; }
    int SampleRate() const { return m_sampleRate; }
    // Goes to that many seconds into the sound, kept within it.
    void Seek(double seconds);
    // Fills `samples` (interleaved, a whole number of frames) from where the stream
    // is, going on from the start at the end when it loops. Gives the number of
    // samples written: fewer only at the end of a sound that does not loop, or where
    // the file is damaged.
    std::size_t Read(std::span<std::int16_t> samples, bool loop);

private:
    struct File;
    AudioStream(std::unique_ptr<File> file, int channels, int sampleRate, std::int64_t frames);

    std::unique_ptr<File> m_file;
    int m_channels;
    int m_sampleRate;
    std::int64_t m_frames;
};

} // namespace engine
