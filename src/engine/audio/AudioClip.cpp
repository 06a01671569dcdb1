/*
 * Reads sounds from Ogg Vorbis files, or takes samples already in memory, and decodes file clips
 * in the background. LoadOgg reads the format and length, and starts the decoding of short clips
 * at once. StartDecoding leaves a future in m_decoding, which IsDecoded polls and Samples empties
 * into m_samples. After ReleaseSamples the next call to either decodes the file again.
 */
#include "engine/audio/AudioClip.h"

#include "engine/assets/PackedResources.h"
#include "engine/core/Log.h"

#include <vorbis/vorbisfile.h>

namespace engine {

namespace {
// Sounds up to this long are decoded whole; longer ones are streamed.
constexpr double kDecodeAheadSeconds = 5;
} // namespace

AudioClip::AudioClip(std::string name, int channels, int sampleRate, std::int64_t frames)
    : m_name(std::move(name)), m_channels(channels), m_sampleRate(sampleRate), m_frames(frames)
{
}

AudioClip::~AudioClip()
{
    if (m_decoding.valid())
        m_decoding.wait();
}

std::shared_ptr<AudioClip> AudioClip::FromSamples(std::string name, int channels, int sampleRate,
                                                  std::vector<std::int16_t> samples)
{
    // Samples count every channel: 88200 stereo samples make 44100 frames. The channel count must
    // not be zero.
    const auto frames = static_cast<std::int64_t>(samples.size()) / channels;
    std::shared_ptr<AudioClip> clip(new AudioClip(std::move(name), channels, sampleRate, frames));
    clip->m_samples = std::move(samples);
    clip->m_hasSamples = true;
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::LoadOgg(const std::filesystem::path& path)
{
    auto file = std::make_unique<OggVorbis_File>();
    if (ov_fopen(path.c_str(), file.get()) != 0) {
        Log::Error("cannot read the sound {}: not an Ogg Vorbis file, or missing", path.string());
        return nullptr;
    }
    const vorbis_info* info = ov_info(file.get(), -1);
    // With -1 this is the length of the whole file; it is negative when the file cannot be seeked,
    // which the test below refuses.
    const ogg_int64_t frames = ov_pcm_total(file.get(), -1);
    if (!info || info->channels < 1 || info->channels > 2 || frames < 0) {
        Log::Error("cannot play the sound {}: only mono and stereo files of a known length play",
                   path.string());
        ov_clear(file.get());
        return nullptr;
    }
    // Made before ov_clear, because info points into the data that call frees.
    std::shared_ptr<AudioClip> clip(
        new AudioClip(path.stem().string(), info->channels, static_cast<int>(info->rate), frames));
    // Set before Streams and StartDecoding, which both read it.
    clip->m_path = path;
    ov_clear(file.get());
    // Short sounds decode now, so their first play is heard from its start; long ones
    // (music) stream, rather than sitting decoded whole.
    if (!clip->Streams())
        clip->StartDecoding();
    return clip;
}

void AudioClip::StartDecoding() const
{
    const auto expected = static_cast<std::size_t>(m_frames * m_channels);
    // The task works on its own copies of the path and size and touches no member, so the clip's
    // fields change only in its methods.
    m_decoding = std::async(std::launch::async, [path = m_path, expected]() {
        Decoded decoded;
        OggVorbis_File vorbis;
        if (ov_fopen(path.c_str(), &vorbis) != 0) {
            decoded.error = "the file can no longer be read";
            return decoded;
        }
        decoded.samples.resize(expected);
        auto* bytes = reinterpret_cast<char*>(decoded.samples.data());
        const std::size_t total = expected * sizeof(std::int16_t);
        std::size_t done = 0;
        int section = 0;
        while (done < total) {
            // Asks for at most 65536 bytes of little-endian, 16-bit, signed samples. ov_read often
            // gives less than asked, hence the loop.
            const long read =
                ov_read(&vorbis, bytes + done, static_cast<int>(std::min<std::size_t>(total - done, 1 << 16)),
                        0, 2, 1, &section);
            if (read == 0)
                break;
            if (read < 0) {
                decoded.error = "the stream is damaged";
                break;
            }
            done += static_cast<std::size_t>(read);
        }
        // Cuts off the part that was never filled when the file ends early or is damaged, which
        // would otherwise play as silence.
        decoded.samples.resize(done / sizeof(std::int16_t));
        ov_clear(&vorbis);
        return decoded;
    });
}

std::shared_ptr<AudioClip> AudioClip::Load(std::string_view name)
{
    const PackedResources* resources = PackedResources::Current();
    const auto path = resources ? resources->Find(name) : std::nullopt;
    if (!path) {
        Log::Error("cannot read the sound {}: it is not among the packed resources", name);
        return nullptr;
    }
    return LoadOgg(*path);
}

bool AudioClip::IsDecoded() const
{
    // Tested first: once Samples has taken the result, m_decoding is no longer valid, and the next
    // test would start a second decode.
    if (m_hasSamples)
        return true;
    if (!m_decoding.valid())
        StartDecoding();
    return m_decoding.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

const std::vector<std::int16_t>& AudioClip::Samples() const
{
    if (!m_hasSamples && !m_decoding.valid())
        StartDecoding();
    if (m_decoding.valid()) {
        // get empties the future, so m_hasSamples carries the state from here on. It is set after
        // a failure too, so that a broken file is not decoded and logged again at each call.
        Decoded decoded = m_decoding.get();
        if (!decoded.error.empty())
            Log::Error("cannot decode the sound {}: {}", m_name, decoded.error);
        m_samples = std::move(decoded.samples);
        m_hasSamples = true;
    }
    return m_samples;
}

bool AudioClip::Streams() const
{
    // A clip of exactly 5 seconds is still decoded whole.
    return !m_path.empty() && Length() > kDecodeAheadSeconds;
}

std::unique_ptr<AudioStream> AudioClip::OpenStream() const
{
    if (m_path.empty() || m_streamFailed)
        return nullptr;
    auto stream = AudioStream::Open(m_path);
    m_streamFailed = !stream; // told once; its voices then keep time unheard
    return stream;
}

void AudioClip::ReleaseSamples()
{
    // Samples given in memory are kept, since there is no file to decode them from again.
    if (m_path.empty() || !m_hasSamples)
        return;
    // The swap frees the memory; clear would keep the capacity.
    std::vector<std::int16_t>().swap(m_samples);
    m_hasSamples = false;
}

} // namespace engine
