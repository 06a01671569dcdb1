/*
 * Decodes an Ogg Vorbis file piece by piece into buffers the caller provides. Open checks the
 * format and hands the open file to the stream, which closes it when destroyed. Seek and Read
 * share the decoder's one position, so a Read goes on from wherever the last call left it.
 */
#include "engine/audio/AudioStream.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>
#include <vorbis/vorbisfile.h>

namespace engine {

struct AudioStream::File
{
    OggVorbis_File vorbis{};
    ~File() { ov_clear(&vorbis); } // also harmless after a failed open, which clears it
};

AudioStream::AudioStream(std::unique_ptr<File> file, int channels, int sampleRate, std::int64_t frames)
    : m_file(std::move(file)), m_channels(channels), m_sampleRate(sampleRate), m_frames(frames)
{
}

// Defined here because destroying the unique_ptr needs the full definition of File.
AudioStream::~AudioStream() = default;

std::unique_ptr<AudioStream> AudioStream::Open(const std::filesystem::path& path)
{
    auto file = std::make_unique<File>();
    if (ov_fopen(path.c_str(), &file->vorbis) != 0) {
        Log::Error("cannot stream the sound {}: not an Ogg Vorbis file, or missing", path.string());
        return nullptr;
    }
    const vorbis_info* info = ov_info(&file->vorbis, -1);
    const ogg_int64_t frames = ov_pcm_total(&file->vorbis, -1);
    if (!info || info->channels < 1 || info->channels > 2 || frames < 0) {
        Log::Error("cannot stream the sound {}: only mono and stereo files of a known length play",
                   path.string());
        return nullptr;
    }
    const int channels = info->channels;
    const auto rate = static_cast<int>(info->rate);
    return std::unique_ptr<AudioStream>(new AudioStream(std::move(file), channels, rate, frames));
}

void AudioStream::Seek(double seconds)
{
    // At 44100 Hz, 1.5 seconds is frame 66150. The clamp stops at the last frame, or at 0 for an
    // empty sound.
    const std::int64_t frame = std::llround(seconds * m_sampleRate);
    ov_pcm_seek(&m_file->vorbis, std::clamp<std::int64_t>(frame, 0, std::max<std::int64_t>(m_frames - 1, 0)));
}

std::size_t AudioStream::Read(std::span<std::int16_t> samples, bool loop)
{
    const std::size_t frameBytes = sizeof(std::int16_t) * static_cast<std::size_t>(m_channels);
    // Rounds down to whole frames: 7 stereo samples are 14 bytes, of which 12 are used.
    const std::size_t total = samples.size() * sizeof(std::int16_t) / frameBytes * frameBytes;
    auto* bytes = reinterpret_cast<char*>(samples.data());
    std::size_t done = 0;
    bool readSinceStart = true; // a looping sound that gives nothing from its start ends
    while (done < total) {
        int section = 0;
        const long read =
            ov_read(&m_file->vorbis, bytes + done,
                    static_cast<int>(std::min<std::size_t>(total - done, 1 << 16)), 0, 2, 1, &section);
        // OV_HOLE is itself negative, so it must be tested before the errors below.
        if (read == OV_HOLE)
            continue; // a gap in the data: the decoder picks up after it
        if (read < 0)
            break;
        if (read == 0) {
            // At the end a looping sound goes back to its start once. If the next read gives
            // nothing either, readSinceStart is still false and the loop ends instead of spinning.
            if (!loop || !readSinceStart || ov_pcm_seek(&m_file->vorbis, 0) != 0)
                break;
            readSinceStart = false;
            continue;
        }
        readSinceStart = true;
        done += static_cast<std::size_t>(read);
    }
    // Counts samples over all channels, not frames: 4096 bytes are 2048 samples, or 1024 stereo
    // frames.
    return done / sizeof(std::int16_t);
}

} // namespace engine
