/*
 * Plays a scene's sounds through OpenAL, and keeps their time even when no device opens. Each
 * frame Advance moves a voice's position by the unscaled clock, ends or wraps it, then SyncDevice
 * brings the device into line: it attaches a source when one can be had, refills a streamed queue
 * and sends changed gain and pitch. The position kept here decides when a sound ends; the device
 * is not asked. Sources pass between voices through m_freeSources, and a decoded clip's buffer is
 * shared through m_buffers. Whatever drops a voice must call Detach first, since a voice holds
 * bare device names.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// A streamed voice keeps this many pieces of its sound queued on the device: two
// seconds ahead, enough to ride out a slow frame. The pieces are short because each is
// decoded within a frame's work: half a second of music took a millisecond of it.
constexpr int kStreamBuffers = 20;
constexpr double kStreamPieceSeconds = 0.1;
} // namespace

struct AudioSystem::Device
{
    // Both pointers are set whenever m_device exists, because the constructor stores them once the
    // context has become current.
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
};

AudioSystem::AudioSystem(Scene& scene) : m_scene(scene)
{
    ALCdevice* device = alcOpenDevice(nullptr);
    ALCcontext* context = device ? alcCreateContext(device, nullptr) : nullptr;
    if (context && alcMakeContextCurrent(context) == ALC_TRUE) {
        m_device = std::make_unique<Device>(Device{device, context});
        return;
    }
    // The context goes before the device it was made on. m_device stays null, and later calls take
    // that as silence.
    if (context)
        alcDestroyContext(context);
    if (device)
        alcCloseDevice(device);
    Log::Warning("no sound device could be opened: the game runs silent");
}

AudioSystem::~AudioSystem()
{
    MarkDead(); // sources that outlive the scene stop reaching it
    if (!MakeCurrent())
        return;
    // Detach puts each voice's source into m_freeSources, so the voices go before the sources are
    // deleted. The clip buffers follow, as OpenAL refuses to delete a buffer that a source still
    // holds.
    for (auto& voice : m_voices)
        Detach(*voice);
    if (!m_freeSources.empty())
        alDeleteSources(static_cast<ALsizei>(m_freeSources.size()), m_freeSources.data());
    for (auto& [clip, buffer] : m_buffers)
        alDeleteBuffers(1, &buffer.name);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(m_device->context);
    alcCloseDevice(m_device->device);
}

bool AudioSystem::MakeCurrent() const
{
    if (!m_device)
        return false;
    // OpenAL calls act on whichever context is current, and constructing or destroying another
    // AudioSystem changes that. Methods that touch sources or buffers therefore come through here
    // first.
    if (alcGetCurrentContext() != m_device->context)
        alcMakeContextCurrent(m_device->context);
    return true;
}

AudioVoice& AudioSystem::StartVoice(AudioSource& owner, std::shared_ptr<AudioClip> clip, bool oneShot,
                                    float volumeScale)
{
    auto voice = std::make_unique<AudioVoice>();
    voice->owner = &owner;
    voice->clip = std::move(clip);
    voice->oneShot = oneShot;
    voice->volumeScale = volumeScale;
    // The voice lives on the heap, so this reference survives growth of m_voices; it ends when the
    // voice is stopped or runs out. The clip must not be null, as SyncDevice reads it at once.
    AudioVoice& started = *voice;
    m_voices.push_back(std::move(voice));
    SyncDevice(started);
    return started;
}

void AudioSystem::StopVoice(AudioVoice& voice)
{
    // Erasing alone would lose the source and stream buffers, which AudioVoice does not free
    // itself.
    Detach(voice);
    std::erase_if(m_voices, [&voice](const auto& item) { return item.get() == &voice; });
}

void AudioSystem::StopVoicesOf(const AudioSource& owner)
{
    std::erase_if(m_voices, [this, &owner](const auto& voice) {
        if (voice->owner != &owner)
            return false;
        // Detach touches m_freeSources but not m_voices, so it can run inside the erase.
        Detach(*voice);
        return true;
    });
}

void AudioSystem::SetPaused(AudioVoice& voice, bool paused)
{
    // A voice with no source yet keeps the flag, and Attach reads it before playing.
    voice.paused = paused;
    if (voice.deviceSource && MakeCurrent())
        paused ? alSourcePause(voice.deviceSource) : alSourcePlay(voice.deviceSource);
}

void AudioSystem::SetDeviceAsleep(bool asleep)
{
    if (asleep == m_asleep)
        return;
    // The flag is stored before the device is looked at, so that voices stand still in a silent
    // game too.
    m_asleep = asleep;
    if (!m_device || alcIsExtensionPresent(m_device->device, "ALC_SOFT_pause_device") != ALC_TRUE)
        return;
    using DeviceCall = void(ALC_APIENTRY*)(ALCdevice*);
    const auto call = reinterpret_cast<DeviceCall>(
        alcGetProcAddress(m_device->device, asleep ? "alcDevicePauseSOFT" : "alcDeviceResumeSOFT"));
    if (call)
        call(m_device->device);
}

void AudioSystem::OnFrame(FramePhase phase)
{
    // Asleep, the voices stand still with the device, so that both wake at the same place.
    if (phase == FramePhase::BeforeUpdate && !m_voices.empty() && !m_asleep)
        Advance(m_scene.Clock().unscaledDeltaTime);
}

void AudioSystem::Advance(float seconds)
{
    // The index moves on only past a voice that stays; after an erase the next voice has slid into
    // the same place.
    for (std::size_t i = 0; i < m_voices.size();) {
        AudioVoice& voice = *m_voices[i];
        if (!voice.paused) {
            const double length = voice.clip->Length();
            // Pitch changes how fast the clip is used up: a frame of 0.02 seconds at pitch 2 moves
            // the position by 0.04.
            voice.position += static_cast<double>(seconds) * voice.owner->Pitch();
            if (voice.position >= length) {
                // A clip of zero length counts as ended even when looping, because fmod by zero
                // would give NaN.
                const bool loops = !voice.oneShot && voice.owner->IsLooping() && length > 0;
                if (!loops) {
                    // The source is given back before the owner hears of the end, and the voice is
                    // erased after, so it still exists during VoiceEnded.
                    Detach(voice);
                    voice.owner->VoiceEnded(voice);
                    m_voices.erase(m_voices.begin() + static_cast<std::ptrdiff_t>(i));
                    continue;
                }
                // Keeps the overshoot so that loops do not drift: at 2.03 seconds in a 2 second
                // clip the voice goes on from 0.03.
                voice.position = std::fmod(voice.position, length);
            }
        }
        SyncDevice(voice);
        ++i;
    }
}

void AudioSystem::SyncDevice(AudioVoice& voice)
{
    if (!MakeCurrent())
        return;
    if (!voice.deviceSource) {
        if (!voice.clip->Streams() && !voice.clip->IsDecoded())
            return; // the voice keeps time and is heard from where it is once decoded
        Attach(voice);
        // Still no source: the voice stays silent, and the next frame's Advance tries again.
        if (!voice.deviceSource)
            return;
    } else if (voice.stream) {
        FeedStream(voice);
    }
    const float gain = voice.owner->OutputGain(voice.volumeScale);
    // Sent when it differs from the last value sent, which saves a device call on frames where
    // nothing changed.
    if (gain != voice.deviceGain)
        alSourcef(voice.deviceSource, AL_GAIN, voice.deviceGain = gain);
    const float pitch = voice.owner->Pitch();
    if (pitch != voice.devicePitch)
        alSourcef(voice.deviceSource, AL_PITCH, voice.devicePitch = pitch);
}

std::uint32_t AudioSystem::TakeSource()
{
    if (!m_freeSources.empty()) {
        const ALuint source = m_freeSources.back();
        m_freeSources.pop_back();
        return source;
    }
    ALuint source = 0;
    // Clears an older error, so that the check below speaks for alGenSources alone. A result of 0
    // means no source could be had.
    alGetError();
    alGenSources(1, &source);
    return alGetError() == AL_NO_ERROR ? source : 0;
}

void AudioSystem::Attach(AudioVoice& voice)
{
    const bool streams = voice.clip->Streams();
    const ALuint buffer = streams ? 0 : BufferOf(voice.clip);
    if (!streams && !buffer)
        return;
    const ALuint source = TakeSource();
    if (!source)
        return; // every device voice is taken: this one keeps time unheard
    if (streams) {
        if (!StartStream(voice, source)) {
            // The source was taken but not used, so it goes back to the pool; otherwise each
            // failed try would lose one.
            m_freeSources.push_back(source);
            return;
        }
    } else {
        alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
        alSourcei(source, AL_LOOPING, !voice.oneShot && voice.owner->IsLooping() ? AL_TRUE : AL_FALSE);
        // Starts where the clock already is: a clip that took 0.4 seconds to decode is first heard
        // 0.4 seconds in, at pitch 1.
        alSourcef(source, AL_SEC_OFFSET, static_cast<float>(voice.position));
    }
    voice.deviceSource = source;
    // A pooled source still carries its last voice's gain and pitch. No gain or pitch in OpenAL is
    // negative, so -1 makes SyncDevice send both right after this.
    voice.deviceGain = -1;
    voice.devicePitch = -1;
    if (!voice.paused)
        alSourcePlay(source);
}

bool AudioSystem::StartStream(AudioVoice& voice, std::uint32_t source)
{
    voice.stream = voice.clip->OpenStream();
    if (!voice.stream)
        return false;
    // The stream opens at the voice's own place, which may be well into the clip if earlier tries
    // found no source.
    voice.stream->Seek(voice.position);
    voice.streamBuffers.resize(kStreamBuffers);
    alGetError();
    alGenBuffers(kStreamBuffers, voice.streamBuffers.data());
    if (alGetError() != AL_NO_ERROR) {
        // Emptied so that Detach does not delete names that were not generated.
        voice.streamBuffers.clear();
        voice.stream.reset();
        return false;
    }
    alSourcei(source, AL_LOOPING, AL_FALSE); // the stream itself goes round
    for (ALuint buffer : voice.streamBuffers) {
        // A short sound ends before the queue is full. The buffers left over stay in
        // streamBuffers, where Detach frees them.
        if (!FillStreamBuffer(voice, buffer))
            break;
        alSourceQueueBuffers(source, 1, &buffer);
    }
    return true;
}

bool AudioSystem::FillStreamBuffer(AudioVoice& voice, std::uint32_t buffer)
{
    const int channels = voice.stream->Channels();
    const int rate = voice.stream->SampleRate();
    // Whole frames are counted before the channels: at 11025 Hz a piece is 1102 frames, or 2204
    // stereo samples. Rounding after the channels would give 2205 and split a frame.
    m_streamPiece.resize(static_cast<std::size_t>(rate * kStreamPieceSeconds) * channels);
    const bool loops = !voice.oneShot && voice.owner->IsLooping();
    const std::size_t samples = voice.stream->Read(m_streamPiece, loops);
    if (samples == 0)
        return false;
    // Read may give less than a full piece, so the size comes from the samples it returned, in
    // bytes.
    alBufferData(buffer, channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, m_streamPiece.data(),
                 static_cast<ALsizei>(samples * sizeof(std::int16_t)), rate);
    return true;
}

void AudioSystem::FeedStream(AudioVoice& voice)
{
    ALint played = 0;
    // Counts pieces played to the end, the ones OpenAL lets go of. After a frame of 0.35 seconds
    // at pitch 1 that is about three; each is refilled and queued again at the back, which keeps
    // the sound in order.
    alGetSourcei(voice.deviceSource, AL_BUFFERS_PROCESSED, &played);
    for (; played > 0; --played) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(voice.deviceSource, 1, &buffer);
        if (FillStreamBuffer(voice, buffer))
            alSourceQueueBuffers(voice.deviceSource, 1, &buffer);
    }
    if (voice.paused)
        return;
    ALint state = 0;
    ALint queued = 0;
    alGetSourcei(voice.deviceSource, AL_SOURCE_STATE, &state);
    alGetSourcei(voice.deviceSource, AL_BUFFERS_QUEUED, &queued);
    // A source stops by itself when its queue runs out. With nothing queued the sound is over, and
    // Advance ends the voice by its clock.
    if (state == AL_STOPPED && queued > 0)
        alSourcePlay(voice.deviceSource); // it ran dry while the game stalled: go on
}

void AudioSystem::Detach(AudioVoice& voice)
{
    if (!voice.deviceSource || !MakeCurrent())
        return;
    alSourceStop(voice.deviceSource);
    // A buffer cannot be deleted while a source holds it, so this comes before alDeleteBuffers.
    alSourcei(voice.deviceSource, AL_BUFFER, 0); // also takes a stream's pieces off its queue
    if (!voice.streamBuffers.empty())
        alDeleteBuffers(static_cast<ALsizei>(voice.streamBuffers.size()), voice.streamBuffers.data());
    voice.streamBuffers.clear();
    voice.stream.reset();
    m_freeSources.push_back(voice.deviceSource);
    voice.deviceSource = 0;
}

std::uint32_t AudioSystem::BufferOf(const std::shared_ptr<AudioClip>& clip)
{
    // The key is a bare address that a new clip may reuse after an old one dies. Comparing the
    // locked weak pointer with the clip tells them apart.
    auto found = m_buffers.find(clip.get());
    if (found != m_buffers.end() && found->second.clip.lock() == clip)
        return found->second.name;

    // Clips that are gone leave their buffers behind: free them now.
    std::erase_if(m_buffers, [](auto& entry) {
        if (!entry.second.clip.expired())
            return false;
        // A voice shares ownership of its clip, so an expired clip has no voice left whose source
        // uses this buffer.
        alDeleteBuffers(1, &entry.second.name);
        return true;
    });
    const auto& samples = clip->Samples();
    if (samples.empty())
        return 0;
    ALuint name = 0;
    alGetError();
    alGenBuffers(1, &name);
    alBufferData(name, clip->Channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, samples.data(),
                 static_cast<ALsizei>(samples.size() * sizeof(std::int16_t)), clip->SampleRate());
    if (alGetError() != AL_NO_ERROR) {
        alDeleteBuffers(1, &name);
        return 0;
    }
    // Stored before the samples are released: later voices of this clip must find the buffer here.
    m_buffers[clip.get()] = Buffer{clip, name};
    clip->ReleaseSamples(); // the device keeps its own copy
    return name;
}

} // namespace engine
